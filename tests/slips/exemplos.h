#pragma once
// Example slips of the banks with full layouts, each due 05/01/2026 (factor 1317: 1000 plus
// the 317 days after 22/02/2025) for R$ 150,00 (value field 0000015000). The codes of the
// first eight banks are worked out by hand in bancos_test.cpp; 004, 399 and 422 take the
// data of their manuals' examples, whose printed codes manuais_test.cpp holds.
#include "slips/BolTitulo.h"

namespace exemplos {

using korva::slips::Money;
using korva::slips::TBolTitulo;

inline void base(TBolTitulo& t, const char* banco) {
    t.Cedente().ContaBancaria.Banco.setCodigo(banco);
    t.DataVencimento = QDate(2026, 1, 5);
    t.DataDocumento = QDate(2025, 12, 16);
    t.ValorDocumento = Money::fromUnits(15000, 2);
    t.NumeroDocumento = "NF-4521/1";
    t.Cedente().Nome = QStringLiteral("Frigorífico Boa Vista Ltda");
    t.Cedente().TipoInscricao = korva::slips::TTipoInscricao::tiPessoaJuridica;
    t.Cedente().NumeroCPFCGC = "11222333000181";
    t.Sacado().Nome = QStringLiteral("Pecuária São José");
    t.Sacado().NumeroCPFCGC = "12345678909";
    t.Sacado().Endereco.Rua = "Rodovia MT-010";
    t.Sacado().Endereco.Numero = "km 12";
    t.Sacado().Endereco.Bairro = "Zona Rural";
    t.Sacado().Endereco.Cidade = QStringLiteral("Cuiabá");
    t.Sacado().Endereco.Estado = QStringLiteral("MT");
    t.Sacado().Endereco.CEP = QStringLiteral("78000000");
}

inline void preencher(TBolTitulo& t, const QString& banco) {
    auto& c = t.Cedente().ContaBancaria;
    if (banco == "341") {
        base(t, "341");
        c.CodigoAgencia = "0057";
        c.NumeroConta = "12345";
        t.Carteira = "109";
        t.NossoNumero = "12345678";
    } else if (banco == "237") {
        base(t, "237");
        c.CodigoAgencia = "1234";
        c.NumeroConta = "12345";
        t.Carteira = "09";
        t.NossoNumero = "12345";
    } else if (banco == "001") {
        base(t, "001");
        t.Cedente().CodigoConvenio = "1234567";
        c.CodigoAgencia = "3421";
        c.NumeroConta = "100200";
        t.Carteira = "18";
        t.NossoNumero = "1";
    } else if (banco == "104") {
        base(t, "104");
        c.CodigoAgencia = "1679";
        t.Cedente().CodigoCedente = "123456";
        t.NossoNumero = "1";
    } else if (banco == "033") {
        base(t, "033");
        c.CodigoAgencia = "4042";
        t.Cedente().CodigoCedente = "1234567";
        t.Carteira = "101";
        t.NossoNumero = "1234";
    } else if (banco == "748") {
        base(t, "748");
        c.CodigoAgencia = "0710";
        c.PostoAgencia = "02";
        t.Cedente().CodigoCedente = "12345";
        t.Carteira = "A";
        t.NossoNumero = "26200001";
    } else if (banco == "756") {
        base(t, "756");
        c.CodigoAgencia = "3069";
        t.Cedente().CodigoCedente = "123456";
        t.Carteira = "1";
        t.NossoNumero = "1";
    } else if (banco == "004") {
        base(t, "004");
        c.CodigoAgencia = "0016";
        c.NumeroConta = "1193";
        c.DigitoConta = "2";
        t.Carteira = "4";
        t.NossoNumero = "53";
    } else if (banco == "399") {
        base(t, "399");
        c.CodigoAgencia = "0054";
        c.NumeroConta = "6666666";
        t.Carteira = "CSB";
        t.NossoNumero = "1111122222";
    } else if (banco == "399-CNR") {
        base(t, "399");
        t.CobrancaRegistrada = 0;
        t.Cedente().CodigoCedente = "8351202";
        t.Carteira = "CNR";
        t.NossoNumero = "239104761";
    } else if (banco == "422") {
        base(t, "422");
        c.CodigoAgencia = "0040";
        c.DigitoAgencia = "0";
        c.NumeroConta = "27824";
        c.DigitoConta = "7";
        t.NossoNumero = "26173001";
        t.Carteira = "1";
    } else if (banco == "021") {
        base(t, "021");
        c.CodigoAgencia = "0101";
        c.NumeroConta = "1234567";
        c.DigitoConta = "8";
        t.NossoNumero = "12345678";
    }
}

// The banks with a full layout; bank 399 twice, registered (CSB) and not (CNR).
inline const QStringList& bancosCompletos() {
    static const QStringList b = {"001", "004", "021",     "033", "104", "237",
                                  "341", "399", "399-CNR", "422", "748", "756"};
    return b;
}

}  // namespace exemplos
