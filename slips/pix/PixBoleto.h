#pragma once
// The PIX operations of a bank slip: a charge with due date, an immediate charge or a Location
// only, the QR text rebuilt from what the slip kept, and the consultation of its charge. Each
// copies the slip's PIX data into the charge functions' arguments and their answer into the
// slip's QRCodePix. The slip's rendering draws QRCodePix.QrCode when EmissaoQrCode.Gerar is 1.
//
// Each operation takes an optional problem record: a provider's refusal, or the failure that
// a consultation swallows, is left there for the caller to show or log.
#include "slips/BolTitulo.h"
#include "slips/pix/PixFuncoes.h"

#include <memory>

namespace korva::slips::pix {

// The payment of a consulted charge, the same record the charge functions fill.
using TPagamentoPix = TDadosPagamento;

// The answer of ConsultarCobrancaImediataTXId; its caller owns it.
struct TConsultaImediata {
    TQrCodePIX QrCodePIX;
    TPIXCobCompleta CobCompleta;
    TPagamentoPix DadosPagamento;
    QString ConsultaJson;
    QString RetornoJson;
};

// The slip's PIX data as the charge functions take it.
TConfiguracaoPix ConfiguracaoDoBoleto(const TBolTitulo& t);
TCobranca CobrancaDoBoleto(const TBolTitulo& t);

TQrCodePIX& GerarCobrancaPix(TBolTitulo& t, TPIXProblema* problema = nullptr);
TQrCodePIX& GerarCobrancaImediataPix(TBolTitulo& t, TPIXProblema* problema = nullptr);
TQrCodePIX& GerarLocationPix(TBolTitulo& t, TPIXProblema* problema = nullptr);
TQrCodePIX& ConsultarLocation(TBolTitulo& t, TPIXProblema* problema = nullptr);
std::unique_ptr<TConsultaImediata> ConsultarCobrancaImediataTXId(TBolTitulo& t,
                                                                 TPIXProblema* problema = nullptr);

}  // namespace korva::slips::pix
