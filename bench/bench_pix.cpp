// One PIX charge against the loopback provider (mutual TLS), beside bare libcurl making the
// same PUT with the same client certificate on a fresh handle:
//  - held token: the provider client is handed a valid token, so the charge is one exchange;
//  - token to fetch: a new provider client for each charge, as the charge functions build
//    one per call: the token request, then the charge;
//  - CriarCobrancaImediataPix: the function itself (component, provider, token, charge);
//  - bare libcurl: one PUT, the floor.
// Counters: exchanges (HTTP round trips) and statements (database) per charge.
#include "platform/net/Http.h"
#include "slips/pix/PixFuncoes.h"
#include "tests/slips/pix/ProvedorPix.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

using namespace korva::slips::pix;

namespace {

const char* kId = "bench-cliente";
const char* kSegredo = "bench-segredo-123";
const char* kToken = "bench-token-456789";

struct Ambiente {
    korva::test::ProvedorPix provedor{kId, kSegredo, kToken};
    long seq = 0;
    Ambiente() {
        const QString host = QString::fromStdString(provedor.host());
        EnderecosPSPItau::Atual() = {host, host, host,
                                     QString::fromStdString(korva::test::TestPeer::caFile())};
    }
    QString txid() { return QStringLiteral("BENCH%1").arg(++seq, 27, 10, QLatin1Char('0')); }
    static Ambiente& instance() {
        static Ambiente a;
        return a;
    }
};

void configurar(TPixCDLoc& c, TPixCDPSPItau& p) {
    c.Ambiente = TPixCDAmbienteLoc::ambProducao;
    c.Recebedor.setNome(QStringLiteral("Frigorifico Boa Vista"));
    c.Recebedor.setCidade(QStringLiteral("Cuiaba"));
    c.setPSP(&p);
    p.setChavePIX(QStringLiteral("11222333000181"));
    p.setClientID(QString::fromLatin1(kId));
    p.setClientSecret(QString::fromLatin1(kSegredo));
    p.setArquivoCertificado(QString::fromStdString(korva::test::TestPki::instance().certPem));
    p.setArquivoChavePrivada(QString::fromStdString(korva::test::TestPki::instance().keyPem));
}

void preencher(TPixEndPointCob& ep) {
    ep.CobSolicitada.chave = QStringLiteral("11222333000181");
    ep.CobSolicitada.expiracao = 3600;
    ep.CobSolicitada.original = 150;
}

void contar(benchmark::State& state, long antes) {
    state.counters["exchanges"] = benchmark::Counter(
        double(korva::net::HttpClient::exchanges() - antes), benchmark::Counter::kAvgIterations);
    state.counters["statements"] = 0;  // the PIX stack touches no database
}

void BM_CobrancaTokenGuardado(benchmark::State& state) {
    auto& a = Ambiente::instance();
    TPixCDLoc c;
    TPixCDPSPItau p;
    configurar(c, p);
    p.OnAntesAutenticar = [](QString& t, QDateTime& v) {
        t = QString::fromLatin1(kToken);
        v = QDateTime::currentDateTime().addSecs(3600);
    };
    preencher(p.epCob());
    const long antes = korva::net::HttpClient::exchanges();
    for (auto _ : state)
        if (!p.epCob().CriarCobranca(a.txid())) state.SkipWithError("charge refused");
    contar(state, antes);
    c.setPSP(nullptr);
}

void BM_CobrancaTokenBuscado(benchmark::State& state) {
    auto& a = Ambiente::instance();
    const long antes = korva::net::HttpClient::exchanges();
    for (auto _ : state) {
        TPixCDLoc c;
        TPixCDPSPItau p;
        configurar(c, p);
        preencher(p.epCob());
        if (!p.epCob().CriarCobranca(a.txid())) state.SkipWithError("charge refused");
        c.setPSP(nullptr);
    }
    contar(state, antes);
}

void BM_CriarCobrancaImediataPix(benchmark::State& state) {
    Ambiente::instance();
    TConfiguracaoPix cfg;
    cfg.ChavePIX = QStringLiteral("11222333000181");
    cfg.RecebedorNome = QStringLiteral("Frigorifico Boa Vista");
    cfg.RecebedorCidade = QStringLiteral("Cuiaba");
    cfg.Ambiente = 1;
    cfg.CodigoBanco = 341;
    cfg.ClientID = QString::fromLatin1(kId);
    cfg.ClientSecret = QString::fromLatin1(kSegredo);
    cfg.ArqCertificado = QString::fromStdString(korva::test::TestPki::instance().certPem);
    cfg.ArqChavePrivada = QString::fromStdString(korva::test::TestPki::instance().keyPem);
    TCobranca cob;
    cob.ValorOriginal = 150;
    cob.TempoExpiracao = 3600;
    const long antes = korva::net::HttpClient::exchanges();
    for (auto _ : state)
        if (CriarCobrancaImediataPix(cfg, cob).QrCode.isEmpty()) state.SkipWithError("no charge");
    contar(state, antes);
}

size_t descartar(char*, size_t s, size_t n, void*) {
    return s * n;
}

void BM_CurlPuro(benchmark::State& state) {
    auto& a = Ambiente::instance();
    const auto& pki = korva::test::TestPki::instance();
    const std::string base = "https://" + a.provedor.host() + "/pix_recebimentos/v2/cob/";
    const std::string corpo =
        R"({"calendario":{"expiracao":3600},"valor":{"original":"150.00","modalidadeAlteracao":0},"chave":"11222333000181","solicitacaoPagador":""})";
    for (auto _ : state) {
        CURL* c = curl_easy_init();
        const std::string url = base + a.txid().toStdString();
        curl_slist* h = curl_slist_append(nullptr, "Content-Type: application/json");
        h = curl_slist_append(h, (std::string("Authorization: Bearer ") + kToken).c_str());
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.c_str());
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, h);
        curl_easy_setopt(c, CURLOPT_CAINFO, korva::test::TestPeer::caFile().c_str());
        curl_easy_setopt(c, CURLOPT_SSLCERT, pki.certPem.c_str());
        curl_easy_setopt(c, CURLOPT_SSLKEY, pki.keyPem.c_str());
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, descartar);
        long status = 0;
        if (curl_easy_perform(c) != CURLE_OK) state.SkipWithError("curl failed");
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
        if (status != 201) state.SkipWithError("charge refused");
        curl_slist_free_all(h);
        curl_easy_cleanup(c);
    }
    state.counters["exchanges"] = 1;
    state.counters["statements"] = 0;
}

}  // namespace

BENCHMARK(BM_CobrancaTokenGuardado)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_CobrancaTokenBuscado)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_CriarCobrancaImediataPix)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_CurlPuro)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_MAIN();
