#pragma once
// The PIX charges of a bank slip as plain functions: each builds its own component and
// provider for the one operation, performs it and frees them again. Only bank 341 has a
// provider; for any other bank nothing is sent and the result is empty. What must survive
// between calls (transaction id, Location and its id) travels back in TDadosQrCode and comes
// in again through TCobranca.
//
// Each function that contacts the provider takes an optional problem record: a provider's
// refusal leaves the record there, as it came, for the caller to show or log.
#include "slips/pix/PixCDLoc.h"
#include "slips/pix/PixCobrancas.h"
#include "slips/pix/PSPItau.h"

#include <QDate>
#include <QDateTime>

namespace korva::slips::pix {

// The charge stack and the Location stack share one component and one provider class.
using TPixCDBase = TPixCDLoc;
using TPSPItau = TPixCDPSPItau;

struct TConfiguracaoPix {
    QString ChavePIX;
    QString RecebedorNome;
    QString RecebedorCEP;
    QString RecebedorCidade;
    QString RecebedorUF;
    int Ambiente = 0;  // 0 test, 1 production, 2 pre-production
    int TimeOut = 0;   // milliseconds; 0 leaves the HTTP client's default
    double CodigoBanco = 0;
    QString ClientID;
    QString ClientSecret;
    QString ArqChavePrivada;
    QString ArqCertificado;
};

struct TCobranca {
    QString CompradorDocumento;
    QString CompradorNome;
    QDate Vencimento;
    int DiasPagarAposVenc = 0;
    double ValorOriginal = 0;
    int MultaModaliade = 0;
    double MultaValorPerc = 0;
    int JurosModaliade = 0;
    double JurosValorPerc = 0;
    int DescontoModaliade = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0;
    bool AlterarValor = false;
    QString QR_TXID;
    QString QR_IDLOCATION;
    QString QR_LOCATION;
};

struct TDadosQrCode {
    QString idLocation, Location, QrCode, IdTX;
    bool IsEmpty() const {
        return idLocation.isEmpty() && Location.isEmpty() && QrCode.isEmpty() && IdTX.isEmpty();
    }
};

struct TDadosPagamento {
    QString endToEndId;
    double Valor = 0;
    QDateTime DataHora;
    TPIXStatusCobranca Status = TPIXStatusCobranca::stcNENHUM;
    QByteArray Retorno;
};

// A new transaction id: 32 upper-case hexadecimal characters.
QString NovoTxId();

bool ConfigurarPixCD(TConfiguracaoPix cfg, TPixCDBase& pixCD, TPSPItau& psp);
bool ConfigurarPixCDLoc(TConfiguracaoPix cfg, TPixCDLoc& pixCD, TPixCDPSPItau& psp);

bool RemoverCobrancaVencimentoPix(TConfiguracaoPix cfg, TCobranca cob,
                                  TPIXProblema* problema = nullptr);
TDadosQrCode CriarCobrancaVencimentoPix(TConfiguracaoPix cfg, TCobranca cob,
                                        TPIXProblema* problema = nullptr);
TDadosQrCode CriarCobrancaImediataPix(TConfiguracaoPix cfg, TCobranca cob,
                                      TPIXProblema* problema = nullptr);
bool ConsultarCobrancaImediataPix(TConfiguracaoPix cfg, TCobranca cob, TDadosPagamento& pagamento,
                                  TPIXCobCompleta* cobranca, TPIXProblema* problema = nullptr);
TDadosQrCode CriarLocationPix(TConfiguracaoPix cfg, TCobranca cob,
                              TPIXProblema* problema = nullptr);
TDadosQrCode ConsultarLocationPix(TConfiguracaoPix cfg, TCobranca cob,
                                  TPIXProblema* problema = nullptr);
TDadosQrCode GerarQrCodeCobrancaPix(TConfiguracaoPix cfg, TCobranca cob, TPixCDBase& pixCD);
TDadosQrCode RecuperarQrCodePix(TConfiguracaoPix cfg, TCobranca cob);

}  // namespace korva::slips::pix
