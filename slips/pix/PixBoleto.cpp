#include "slips/pix/PixBoleto.h"

#include <QCoreApplication>

namespace korva::slips::pix {

namespace {

void escrever(TQrCodePIX& q, const TDadosQrCode& r) {
    q.QrCode = r.QrCode;
    q.idLocation = r.idLocation;
    q.Location = r.Location;
    q.IdTX = r.IdTX;
}

// The failure a consultation swallows, kept for the caller all the same.
void guardarFalha(TPIXProblema* problema, const std::exception& e) {
    if (!problema) return;
    problema->Clear();
    const auto* pix = dynamic_cast<const EPixException*>(&e);
    problema->title = pix ? pix->message() : QString::fromUtf8(e.what());
}

// The Location id as a number greater than 0; anything else fails.
qint64 idLocationNumerico(const QString& id) {
    bool ok = false;
    const qint64 v = id.trimmed().toLongLong(&ok);
    if (!ok)
        throw EPixException(
            QCoreApplication::translate("PixBoleto", "Id da Location inválido: \"%1\"")
                .arg(id.left(40)));
    return v;
}

}  // namespace

TConfiguracaoPix ConfiguracaoDoBoleto(const TBolTitulo& t) {
    const TEmissaoQrCode& e = t.EmissaoQrCode();
    TConfiguracaoPix c;
    c.ChavePIX = e.ChavePIX;
    c.RecebedorNome = e.RecebedorNome;
    c.RecebedorCEP = e.RecebedorCEP;
    c.RecebedorCidade = e.RecebedorCidade;
    c.RecebedorUF = e.RecebedorUF;
    c.Ambiente = e.Ambiente;
    c.TimeOut = e.TimeOut;
    c.CodigoBanco = e.CodigoBanco;
    c.ClientID = e.ClientID;
    c.ClientSecret = e.ClientSecret;
    c.ArqChavePrivada = e.ArqChavePrivada;
    c.ArqCertificado = e.ArqCertificado;
    return c;
}

TCobranca CobrancaDoBoleto(const TBolTitulo& t) {
    const TEmissaoQrCode& e = t.EmissaoQrCode();
    TCobranca c;
    c.CompradorDocumento = e.CompradorDocumento;
    c.CompradorNome = e.CompradorNome;
    c.Vencimento = e.Vencimento;
    c.DiasPagarAposVenc = e.DiasPagarAposVenc;
    c.ValorOriginal = e.ValorOriginal;
    c.MultaModaliade = e.MultaModaliade;
    c.MultaValorPerc = e.MultaValorPerc;
    c.JurosModaliade = e.JurosModaliade;
    c.JurosValorPerc = e.JurosValorPerc;
    c.DescontoModaliade = e.DescontoModaliade;
    c.DescontoValorPerc = e.DescontoValorPerc;
    c.TempoExpiracao = e.TempoExpiracao;
    c.AlterarValor = e.AlterarValor;
    c.QR_TXID = e.TXID;
    c.QR_IDLOCATION = e.idLocation;
    c.QR_LOCATION = e.Location;
    return c;
}

TQrCodePIX& GerarCobrancaPix(TBolTitulo& t, TPIXProblema* problema) {
    if (t.EmissaoQrCode().Gerar != 1) {
        t.QRCodePix().clear();
        return t.QRCodePix();
    }
    const TConfiguracaoPix cfg = ConfiguracaoDoBoleto(t);
    TCobranca cob = CobrancaDoBoleto(t);
    // The due-date charge uses neither expiry nor the payer's change of amount nor a Location.
    cob.TempoExpiracao = 0;
    cob.AlterarValor = false;
    cob.QR_IDLOCATION.clear();
    cob.QR_LOCATION.clear();
    if (!t.EmissaoQrCode().TXID.isEmpty()) {
        // The earlier charge is withdrawn first; its failure does not stop the new one.
        try {
            RemoverCobrancaVencimentoPix(cfg, cob);
        } catch (const std::exception&) {
        }
    }
    t.EmissaoQrCode().TXID.clear();
    cob.QR_TXID.clear();
    escrever(t.QRCodePix(), CriarCobrancaVencimentoPix(cfg, cob, problema));
    return t.QRCodePix();
}

TQrCodePIX& GerarCobrancaImediataPix(TBolTitulo& t, TPIXProblema* problema) {
    if (t.EmissaoQrCode().Gerar != 1) {
        t.QRCodePix().clear();
        return t.QRCodePix();
    }
    const TConfiguracaoPix cfg = ConfiguracaoDoBoleto(t);
    const TCobranca cob = CobrancaDoBoleto(t);  // still holds the earlier id, for its reuse
    t.QRCodePix().QrCode.clear();
    t.EmissaoQrCode().TXID.clear();
    escrever(t.QRCodePix(), CriarCobrancaImediataPix(cfg, cob, problema));
    return t.QRCodePix();
}

TQrCodePIX& GerarLocationPix(TBolTitulo& t, TPIXProblema* problema) {
    if (t.EmissaoQrCode().Gerar != 1) {
        t.QRCodePix().clear();
        return t.QRCodePix();
    }
    const TConfiguracaoPix cfg = ConfiguracaoDoBoleto(t);
    const TCobranca cob = CobrancaDoBoleto(t);
    t.QRCodePix().IdTX = t.EmissaoQrCode().TXID;
    if (t.EmissaoQrCode().idLocation.trimmed().isEmpty()) {
        t.EmissaoQrCode().TXID.clear();
        escrever(t.QRCodePix(), CriarLocationPix(cfg, cob, problema));
    } else {
        const TDadosQrCode r = RecuperarQrCodePix(cfg, cob);
        t.QRCodePix().QrCode = r.QrCode;
        t.QRCodePix().idLocation = r.idLocation;
        t.QRCodePix().Location = r.Location;
        if (!r.IdTX.trimmed().isEmpty()) t.QRCodePix().IdTX = r.IdTX;
    }
    return t.QRCodePix();
}

TQrCodePIX& ConsultarLocation(TBolTitulo& t, TPIXProblema* problema) {
    if (t.EmissaoQrCode().Gerar != 1) return t.QRCodePix();
    try {
        const TConfiguracaoPix cfg = ConfiguracaoDoBoleto(t);
        const TCobranca cob = CobrancaDoBoleto(t);
        t.QRCodePix().QrCode.clear();
        if (idLocationNumerico(t.EmissaoQrCode().idLocation) > 0) {
            t.EmissaoQrCode().TXID.clear();
            escrever(t.QRCodePix(), ConsultarLocationPix(cfg, cob, problema));
        }
    } catch (const std::exception& e) {
        guardarFalha(problema, e);
    }
    return t.QRCodePix();
}

std::unique_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId(TBolTitulo& t,
                                                                 TPIXProblema* problema) {
    auto r = std::make_unique<TConsultaImediata>();
    if (t.EmissaoQrCode().Gerar != 1) return r;
    try {
        const TConfiguracaoPix cfg = ConfiguracaoDoBoleto(t);
        TCobranca cob = CobrancaDoBoleto(t);
        t.QRCodePix().QrCode.clear();
        if (idLocationNumerico(t.EmissaoQrCode().idLocation) <= 0) return r;
        t.EmissaoQrCode().TXID.clear();
        const TDadosQrCode loc = ConsultarLocationPix(cfg, cob, problema);
        escrever(t.QRCodePix(), loc);
        r->QrCodePIX = t.QRCodePix();
        r->ConsultaJson = loc.IdTX;
        if (!t.QRCodePix().IdTX.isEmpty()) {
            cob.QR_TXID = t.QRCodePix().IdTX;
            t.EmissaoQrCode().TXID = t.QRCodePix().IdTX;
            ConsultarCobrancaImediataPix(cfg, cob, r->DadosPagamento, &r->CobCompleta, problema);
            r->RetornoJson = r->CobCompleta.AsJSON();
        }
    } catch (const std::exception& e) {
        guardarFalha(problema, e);
    }
    return r;
}

}  // namespace korva::slips::pix
