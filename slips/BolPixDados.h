#pragma once
// The PIX part a slip carries: the settings and charge data its caller fills, and the QR data
// of the slip's current charge. The slip owns one of each; the PIX charge operations fill the
// second, and the slip rendering draws its QR text when the first says the slip has a charge.
#include <QDate>
#include <QString>

namespace korva::slips {

class TEmissaoQrCode {
  public:
    int Gerar = 0;  // 1: the slip has a PIX charge
    QString ChavePIX;
    QString RecebedorNome, RecebedorCEP, RecebedorCidade, RecebedorUF;
    int Ambiente = 0;  // 0 test, 1 production, 2 pre-production
    int TimeOut = 0;   // milliseconds
    double CodigoBanco = 0;
    QString ClientID, ClientSecret;
    QString ArqChavePrivada, ArqCertificado;
    QString CompradorDocumento, CompradorNome;
    QDate Vencimento;
    int DiasPagarAposVenc = 0;
    double ValorOriginal = 0;
    double ValorAbatimento = 0;
    int MultaModaliade = 0;
    double MultaValorPerc = 0;
    int JurosModaliade = 0;
    double JurosValorPerc = 0;
    int DescontoModaliade = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0;  // seconds
    bool AlterarValor = false;
    QString TXID;
    QString idLocation;
    QString Location;
};

class TQrCodePIX {
  public:
    QString idLocation;
    QString Location;
    QString QrCode;  // the BR Code text
    QString IdTX;
    void clear() { *this = TQrCodePIX(); }
};

}  // namespace korva::slips
