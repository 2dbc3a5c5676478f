#pragma once
// BR Codes: the text a PIX QR code carries (EMV merchant-presented QR code as the central
// bank's BR Code standard profiles it). Static codes carry a PIX key; dynamic ones the
// address of a Location. The text is plain ASCII, ended by the CRC16 of the standard.
#include <QString>

namespace korva::slips::pix {

struct BRCodeRecebedor {
    QString nome, cidade, cep;
    int categoria = 0;  // merchant category code; 0 writes "0000"
};

// CRC16/CCITT-FALSE (polynomial 0x1021, start 0xFFFF) of the bytes, as four hex digits.
QString CRC16BRCode(const QByteArray& bytes);

QString GerarBRCodeEstatico(const BRCodeRecebedor& r, const QString& chave, double valor,
                            const QString& infoAdicional, const QString& txId);
// txId empty writes "***"; valor 0 writes no amount.
QString GerarBRCodeDinamico(const BRCodeRecebedor& r, const QString& url, const QString& txId,
                            double valor);

}  // namespace korva::slips::pix
