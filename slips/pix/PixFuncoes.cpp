#include "slips/pix/PixFuncoes.h"

#include "slips/pix/BRCode.h"

#include <QCoreApplication>
#include <QUuid>

namespace korva::slips::pix {

using texto::EstaVazio;
using texto::NaoEstaVazio;
using texto::OnlyNumber;

namespace {

// One operation's component and provider, freed together whatever happens.
struct Pilha {
    TPixCDLoc pixCD;
    TPixCDPSPItau psp;
    ~Pilha() { pixCD.setPSP(nullptr); }
};

void guardarProblema(const TPixEndPoint& ep, TPIXProblema* destino) {
    if (destino) *destino = ep.Problema();
}

TPIXDevedor devedor(const TCobranca& cob) {
    TPIXDevedor d;
    if (EstaVazio(cob.CompradorNome)) return d;
    d.nome = cob.CompradorNome.trimmed();
    const QString doc = OnlyNumber(cob.CompradorDocumento);
    if (doc.isEmpty())
        throw EPixException(QCoreApplication::translate(
            "PixFuncoes",
            "Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ"));
    if (doc.size() <= 11)
        d.cpf = doc;
    else
        d.cnpj = doc;
    return d;
}

TDadosQrCode resultadoCriado(TPixCDLoc& pixCD, const TPIXCobCompleta& c, const QString& txid) {
    TDadosQrCode r;
    r.QrCode = c.pixCopiaECola.trimmed();
    const QString location = c.loc.location.isEmpty() ? c.location : c.loc.location;
    if (r.QrCode.isEmpty()) {
        if (location.isEmpty())
            throw EPixException(QCoreApplication::translate(
                "PixFuncoes",
                "Resposta do PSP inválida: a cobrança veio sem pixCopiaECola e sem Location."));
        r.QrCode = pixCD.GerarQRCodeDinamico(location);
    }
    r.idLocation = c.loc.id > 0 ? QString::number(c.loc.id) : QString();
    r.Location = location;
    r.IdTX = txid;
    return r;
}

bool configurar(const TConfiguracaoPix& cfg, TPixCDLoc& pixCD, TPixCDPSPItau& psp) {
    pixCD.Recebedor.setNome(cfg.RecebedorNome);
    pixCD.Recebedor.setCEP(cfg.RecebedorCEP);
    pixCD.Recebedor.setCidade(cfg.RecebedorCidade);
    pixCD.Recebedor.setUF(cfg.RecebedorUF);
    bool ok = false;
    if (cfg.CodigoBanco == 341.0) {
        pixCD.setPSP(&psp);
        psp.setChavePIX(cfg.ChavePIX);
        psp.setClientID(cfg.ClientID);
        psp.setClientSecret(cfg.ClientSecret);
        psp.setArquivoChavePrivada(cfg.ArqChavePrivada);
        psp.setArquivoCertificado(cfg.ArqCertificado);
        ok = true;
    }
    pixCD.Ambiente = cfg.Ambiente == 1   ? TPixCDAmbienteLoc::ambProducao
                     : cfg.Ambiente == 2 ? TPixCDAmbienteLoc::ambPreProducao
                                         : TPixCDAmbienteLoc::ambTeste;
    pixCD.TimeOut = cfg.TimeOut;
    return ok;
}

}  // namespace

QString NovoTxId() {
    const QUuid id = QUuid::createUuid();
    if (id.isNull()) return {};
    return id.toString(QUuid::Id128).toUpper();
}

bool ConfigurarPixCD(TConfiguracaoPix cfg, TPixCDBase& pixCD, TPSPItau& psp) {
    return configurar(cfg, pixCD, psp);
}

bool ConfigurarPixCDLoc(TConfiguracaoPix cfg, TPixCDLoc& pixCD, TPixCDPSPItau& psp) {
    return configurar(cfg, pixCD, psp);
}

bool RemoverCobrancaVencimentoPix(TConfiguracaoPix cfg, TCobranca cob, TPIXProblema* problema) {
    if (EstaVazio(cob.QR_TXID)) return true;
    Pilha p;
    if (!ConfigurarPixCD(cfg, p.pixCD, p.psp)) return false;
    TPixEndPointCobV& ep = p.psp.epCobV();
    ep.CobVRevisada.Clear();
    ep.CobVRevisada.status = TPIXStatusCobranca::stcREMOVIDA_PELO_USUARIO_RECEBEDOR;
    const bool ok = ep.RevisarCobranca(cob.QR_TXID);
    if (!ok) guardarProblema(ep, problema);
    return ok;
}

TDadosQrCode CriarCobrancaVencimentoPix(TConfiguracaoPix cfg, TCobranca cob,
                                        TPIXProblema* problema) {
    Pilha p;
    if (!ConfigurarPixCD(cfg, p.pixCD, p.psp)) return {};
    TPixEndPointCobV& ep = p.psp.epCobV();
    TPIXCobVSolicitada& s = ep.CobVSolicitada;
    s.Clear();
    s.chave = p.psp.ChavePIX();
    s.dataDeVencimento = cob.Vencimento;
    s.validadeAposVencimento = cob.DiasPagarAposVenc;
    s.devedor = devedor(cob);
    s.original = cob.ValorOriginal;
    s.multa = {cob.MultaModaliade, cob.MultaValorPerc};
    s.juros = {cob.JurosModaliade, cob.JurosValorPerc};
    s.desconto.modalidade = cob.DescontoModaliade;
    if (cob.DescontoModaliade == 1 || cob.DescontoModaliade == 2)
        s.desconto.descontoDataFixa.push_back({cob.Vencimento, cob.DescontoValorPerc});
    else
        s.desconto.valorPerc = cob.DescontoValorPerc;
    const QString txid = NovoTxId();
    if (!ep.CriarCobranca(txid)) {
        guardarProblema(ep, problema);
        return {};
    }
    return resultadoCriado(p.pixCD, ep.CobVGerada(), txid);
}

TDadosQrCode CriarCobrancaImediataPix(TConfiguracaoPix cfg, TCobranca cob, TPIXProblema* problema) {
    Pilha p;
    TDadosQrCode r;
    if (!ConfigurarPixCD(cfg, p.pixCD, p.psp)) return {};
    TPixEndPointCob& ep = p.psp.epCob();
    TPIXCobSolicitada s;
    s.chave = p.psp.ChavePIX();
    s.expiracao = cob.TempoExpiracao;
    s.devedor = devedor(cob);
    s.original = cob.ValorOriginal;
    s.modalidadeAlteracao = cob.AlterarValor;
    ep.CobSolicitada = s;

    if (NaoEstaVazio(cob.QR_TXID)) {
        // An earlier charge still active is shown again rather than asked for twice.
        if (ep.ConsultarCobranca(cob.QR_TXID.trimmed())) {
            if (ep.CobCompleta().status == TPIXStatusCobranca::stcATIVA)
                r = GerarQrCodeCobrancaPix(cfg, cob, p.pixCD);
        } else {
            guardarProblema(ep, problema);
        }
    }
    if (!r.QrCode.isEmpty()) return r;
    const QString txid = NovoTxId();
    ep.CobSolicitada = s;
    if (!ep.CriarCobranca(txid)) {
        guardarProblema(ep, problema);
        return {};
    }
    if (problema) problema->Clear();
    return resultadoCriado(p.pixCD, ep.CobCompleta(), txid);
}

bool ConsultarCobrancaImediataPix(TConfiguracaoPix cfg, TCobranca cob, TDadosPagamento& pagamento,
                                  TPIXCobCompleta* cobranca, TPIXProblema* problema) {
    if (EstaVazio(cob.QR_TXID)) return true;
    Pilha p;
    if (!ConfigurarPixCD(cfg, p.pixCD, p.psp)) return false;
    TPixEndPointCob& ep = p.psp.epCob();
    const bool ok = ep.ConsultarCobranca(cob.QR_TXID.trimmed());
    if (!ok) guardarProblema(ep, problema);
    const TPIXCobCompleta& c = ep.CobCompleta();
    if (cobranca) *cobranca = c;
    pagamento = TDadosPagamento();
    pagamento.Status = c.status;
    pagamento.Retorno = c.AsJSON().toUtf8();
    if (c.status == TPIXStatusCobranca::stcCONCLUIDA && !c.pix.empty()) {
        pagamento.Valor = c.pix.front().valor;
        pagamento.endToEndId = c.pix.front().endToEndId;
        pagamento.DataHora = c.pix.front().horario;
    }
    return ok;
}

TDadosQrCode CriarLocationPix(TConfiguracaoPix cfg, TCobranca, TPIXProblema* problema) {
    Pilha p;
    if (!ConfigurarPixCDLoc(cfg, p.pixCD, p.psp)) return {};
    TPixEndPointLoc& ep = p.psp.epLoc();
    ep.LocSolicitada().Clear();
    if (!ep.CriarLocation(NovoTxId())) {
        guardarProblema(ep, problema);
        return {};
    }
    TDadosQrCode r;
    r.QrCode = ep.CopiaECola().trimmed();
    if (r.QrCode.isEmpty()) r.QrCode = p.pixCD.GerarQRCodeDinamico(ep.LocCompleta().location);
    r.idLocation = QString::number(ep.LocCompleta().id);
    r.Location = ep.LocCompleta().location;
    r.IdTX = ep.LocCompleta().txId;
    return r;
}

TDadosQrCode ConsultarLocationPix(TConfiguracaoPix cfg, TCobranca cob, TPIXProblema* problema) {
    Pilha p;
    if (!ConfigurarPixCDLoc(cfg, p.pixCD, p.psp)) return {};
    TPixEndPointLoc& ep = p.psp.epLoc();
    if (!ep.ConsultarLocation(cob.QR_IDLOCATION)) {
        guardarProblema(ep, problema);
        return {};
    }
    TDadosQrCode r;
    r.QrCode = p.pixCD.GerarQRCodeDinamico(ep.LocCompleta().location);
    r.idLocation = QString::number(ep.LocCompleta().id);
    r.Location = ep.LocCompleta().location;
    r.IdTX = ep.LocCompleta().txId;
    return r;
}

TDadosQrCode GerarQrCodeCobrancaPix(TConfiguracaoPix, TCobranca cob, TPixCDBase& pixCD) {
    TDadosQrCode r;
    if (EstaVazio(cob.QR_TXID) || EstaVazio(cob.QR_LOCATION)) return r;
    r.Location = cob.QR_LOCATION;
    r.idLocation = cob.QR_IDLOCATION;
    r.IdTX = cob.QR_TXID;
    try {
        r.QrCode = pixCD.GerarQRCodeDinamico(cob.QR_LOCATION, cob.QR_TXID);
    } catch (const std::exception&) {
        r.QrCode.clear();
    }
    return r;
}

TDadosQrCode RecuperarQrCodePix(TConfiguracaoPix cfg, TCobranca cob) {
    TDadosQrCode r;
    if (EstaVazio(cob.QR_IDLOCATION) || EstaVazio(cob.QR_LOCATION)) return r;
    r.Location = cob.QR_LOCATION;
    r.idLocation = cob.QR_IDLOCATION;
    r.IdTX = cob.QR_TXID;
    r.QrCode = GerarBRCodeDinamico({cfg.RecebedorNome, cfg.RecebedorCidade, cfg.RecebedorCEP, 0},
                                   cob.QR_LOCATION, cob.QR_TXID, 0);
    return r;
}

}  // namespace korva::slips::pix
