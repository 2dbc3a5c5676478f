// The webhook sender beside bare libcurl: 1,000 posts of the same document to a receiver on
// loopback. The sender also reads its configuration and writes the integration log on its own
// session for every post; that is the expected cost.
//  - TConexao/RequestJson: one sender, 1,000 posts (the log written for each);
//  - TConexao per document: a new sender (its own session) for each post, as the purchase-order
//    document does;
//  - bare libcurl: a fresh easy handle per post, same address, headers and body.
#include "Coleta.h"
#include "frame/module/DataModule_Library.h"
#include "platform/net/Http.h"
#include "services/Conexao.h"
#include "tests/platform/net/TestPeer.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <map>

using namespace korva;

namespace {

constexpr int kPosts = 1000;
// A new session per post costs a connection each: fewer posts, the same figures per post.
constexpr int kPostsPorDocumento = 100;

services::Json documento() {
    services::Json d;
    d["documento"] = "OrdemCompraAnimais";
    d["operacao"] = "insert";
    d["id_integracao"] = 15201;
    services::Json dados;
    dados["codigo_empresa"] = 1;
    dados["documento"] = "15201";
    dados["cnpj"] = "02822512000169";
    dados["data_abate"] = "2026-12-20 00:00:00";
    dados["itens"] = services::Json::array({{{"id_raca", 1},
                                             {"quantidade", 20},
                                             {"media_peso", 540.5},
                                             {"valor_unitario", 312.75},
                                             {"valor_total", 3380827.5}}});
    d["dados"] = dados;
    return d;
}

struct Fixture {
    test::TestPeer peer;
    std::string name = test::freshDatabase();
    PGconn* dono = test::connect(name);
    PGconn* usuario = test::connect(name, "korva_user");
    frame::TDataModule_Library dm;
    std::string url;
    Fixture() {
        frame::DataModule_Library = &dm;
        dm.Database1.attach(usuario);
        test::exec(dono,
                   "UPDATE korva_mat.integracao_api SET url = '" + peer.url() +
                       "', usuario = 'hook', senha = 'x' WHERE id_integracao_api = 1;"
                       "UPDATE korva_mat.integracao_recurso SET stored_procedure = 'webhooks/oc' "
                       "WHERE id_integracao_api = 1");
        url = peer.url() + "/webhooks/oc";
    }
};

Fixture& fx() {
    static Fixture f;
    return f;
}

std::map<std::string, double> g_porPost;  // benchmark name -> ms per post

void conta(benchmark::State& st, long http0, int host0, int proprio, int posts) {
    st.counters["http_por_post"] = double(net::HttpClient::exchanges() - http0) / posts;
    st.counters["sql_host_por_post"] = double(fx().dm.Database1.statementCount() - host0) / posts;
    st.counters["sql_proprio_por_post"] = double(proprio) / posts;
    st.counters["posts"] = posts;
}

void BM_TConexao_RequestJson(benchmark::State& st) {
    const services::Json doc = documento();
    services::TConexao conexao(&fx().dm.Database1);
    for (auto _ : st) {
        const long http0 = net::HttpClient::exchanges();
        const int host0 = fx().dm.Database1.statementCount();
        const int proprio0 = conexao.Conexao().statementCount();
        for (int i = 0; i < kPosts; ++i) {
            int status = 0;
            const QString r = conexao.RequestJson("TolvarenWebhooks", "I", "webhooks/oc", "15201",
                                                  doc, status, "I", "N");
            if (r != QLatin1String("OK")) st.SkipWithError(r.toStdString().c_str());
        }
        st.PauseTiming();
        conta(st, http0, host0, conexao.Conexao().statementCount() - proprio0, kPosts);
        test::exec(fx().dono, "DELETE FROM korva_mat.integracao_log");
        st.ResumeTiming();
    }
}

void BM_TConexao_PorDocumento(benchmark::State& st) {
    const services::Json doc = documento();
    for (auto _ : st) {
        const long http0 = net::HttpClient::exchanges();
        const int host0 = fx().dm.Database1.statementCount();
        int proprio = 0;
        for (int i = 0; i < kPostsPorDocumento; ++i) {
            services::TConexao conexao(&fx().dm.Database1);
            int status = 0;
            conexao.RequestJson("TolvarenWebhooks", "I", "webhooks/oc", "15201", doc, status, "I",
                                "N");
            proprio += conexao.Conexao().statementCount();
        }
        st.PauseTiming();
        conta(st, http0, host0, proprio, kPostsPorDocumento);
        test::exec(fx().dono, "DELETE FROM korva_mat.integracao_log");
        st.ResumeTiming();
    }
}

size_t descarta(char*, size_t s, size_t n, void*) {
    return s * n;
}

void BM_LibcurlBare(benchmark::State& st) {
    const std::string body = documento().dump();
    const std::string url = fx().url;
    for (auto _ : st) {
        const long http0 = net::HttpClient::exchanges();
        for (int i = 0; i < kPosts; ++i) {
            CURL* c = curl_easy_init();
            curl_slist* h = nullptr;
            for (const char* line :
                 {"Content-Type: application/json", "Content-Encoding: UTF-8",
                  "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
                  "User-Agent: Mozilla/3.0 (compatible; Indy Library)", "Expect:"})
                h = curl_slist_append(h, line);
            curl_easy_setopt(c, CURLOPT_URL, url.c_str());
            curl_easy_setopt(c, CURLOPT_HTTPHEADER, h);
            curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
            curl_easy_setopt(c, CURLOPT_USERPWD, "hook:x");
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(body.size()));
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, descarta);
            curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
            if (curl_easy_perform(c) != CURLE_OK) st.SkipWithError("curl");
            curl_slist_free_all(h);
            curl_easy_cleanup(c);
        }
        st.counters["http_por_post"] =
            double(net::HttpClient::exchanges() - http0 + kPosts) / kPosts;
        st.counters["posts"] = kPosts;
    }
}

}  // namespace

BENCHMARK(BM_LibcurlBare)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TConexao_RequestJson)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TConexao_PorDocumento)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    bench::Coleta rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    auto find = [&](const char* prefix) -> std::pair<double, benchmark::UserCounters> {
        if (const auto* r = rep.primeiro(prefix)) return {r->GetAdjustedRealTime(), r->counters};
        return {0, {}};
    };
    const auto bare = find("BM_LibcurlBare");
    const auto reuse = find("BM_TConexao_RequestJson");
    const auto doc = find("BM_TConexao_PorDocumento");
    auto linha = [&](const char* nome, const std::pair<double, benchmark::UserCounters>& r) {
        auto c = [&](const char* k) { return r.second.count(k) ? double(r.second.at(k)) : 0.0; };
        const double posts = c("posts") > 0 ? c("posts") : kPosts;
        const double barePorPost = bare.first / kPosts;
        std::printf(
            "%-24s %9.1f ms / %4.0f posts  %7.3f ms/post  ratio %6.2f  round trips/post: http %.0f,"
            " sql host %.0f, sql own session %.0f\n",
            nome, r.first, posts, r.first / posts,
            barePorPost > 0 ? r.first / posts / barePorPost : 0.0, c("http_por_post"),
            c("sql_host_por_post"), c("sql_proprio_por_post"));
    };
    linha("bare libcurl", bare);
    linha("TConexao (one sender)", reuse);
    linha("TConexao per document", doc);
    return 0;
}
