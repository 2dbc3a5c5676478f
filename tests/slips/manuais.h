#pragma once
// The worked examples of the collection manuals of banks 004, 399 (CNR and CSB), 422 and 021:
// each slip's inputs, and the bar code and typed line exactly as the bank printed them.
#include "slips/BolTitulo.h"

#include <functional>
#include <vector>

namespace manuais {

using korva::slips::Money;
using korva::slips::TBolTitulo;
using korva::slips::TEmissaoBoleto;

struct Exemplo {
    const char* nome;
    std::function<void(TBolTitulo&)> dados;
    const char* codigo;  // nullptr where the manual prints only the typed line
    const char* linha;
};

inline void partes(TBolTitulo& t, const char* banco, qint64 centavos, const QDate& vencimento) {
    t.Cedente().ContaBancaria.Banco.setCodigo(banco);
    t.DataVencimento = vencimento;
    t.DataDocumento = QDate(2000, 7, 1);
    t.ValorDocumento = Money::fromUnits(centavos, 2);
    t.NumeroDocumento = "2291";
    t.Cedente().Nome = QStringLiteral("Frigorífico Boa Vista Ltda");
    t.Sacado().Nome = QStringLiteral("Pecuária São José");
    t.Sacado().NumeroCPFCGC = "12345678909";
}

// 004: agência 0016, the account and its digit, the nosso número, wallet 4 (operation 21).
inline void nordeste(TBolTitulo& t, const char* conta, const char* nosso, qint64 centavos,
                     const QDate& vencimento) {
    partes(t, "004", centavos, vencimento);
    auto& c = t.Cedente().ContaBancaria;
    c.CodigoAgencia = "0016";
    c.NumeroConta = conta;
    c.DigitoConta = "2";
    t.Carteira = "4";
    t.NossoNumero = nosso;
}

// 399 CNR: beneficiary 8351202, document 239104761; a null due date is type 5.
inline void hsbcCnr(TBolTitulo& t, qint64 centavos, const QDate& vencimento) {
    partes(t, "399", centavos, vencimento);
    t.CobrancaRegistrada = 0;
    t.Carteira = "CNR";
    t.Cedente().CodigoCedente = "8351202";
    t.NossoNumero = "239104761";
}

// 399 CSB: bank number 11111 22222, agência 0054, collection account 6666666.
inline void hsbcCsb(TBolTitulo& t) {
    partes(t, "399", 31155, QDate(2000, 7, 4));
    t.Carteira = "CSB";
    t.Cedente().ContaBancaria.CodigoAgencia = "0054";
    t.Cedente().ContaBancaria.NumeroConta = "6666666";
    t.NossoNumero = "1111122222";
}

// 422: agência 0040-0, account 00027824-7, nosso número 26173001, R$ 180,84, factor 1001.
inline void safra(TBolTitulo& t, TEmissaoBoleto emissao) {
    partes(t, "422", 18084, QDate(2000, 7, 4));
    auto& c = t.Cedente().ContaBancaria;
    c.CodigoAgencia = "0040";
    c.DigitoAgencia = "0";
    c.NumeroConta = "00027824";
    c.DigitoConta = "7";
    t.NossoNumero = "26173001";
    t.Carteira = "1";
    t.EmissaoBoleto = emissao;
}

// 021: the account with its digit as the key holds it, registered collection (type 4).
inline void banestes(TBolTitulo& t, const char* nosso, const char* conta, const char* digito,
                     qint64 centavos, const QDate& vencimento) {
    partes(t, "021", centavos, vencimento);
    t.Cedente().ContaBancaria.CodigoAgencia = "123";
    t.Cedente().ContaBancaria.NumeroConta = conta;
    t.Cedente().ContaBancaria.DigitoConta = digito;
    t.NossoNumero = nosso;
}

// Factor 1001 is 04/07/2000, 1027 is 30/07/2000, 1159 is 09/12/2000; 4397 is 21/10/2009,
// 4437 is 30/11/2009 and 3923 is 04/07/2008.
inline const std::vector<Exemplo>& exemplos004() {
    static const std::vector<Exemplo> e = {
        {"004 nn 0000053",
         [](TBolTitulo& t) { nordeste(t, "0001193", "0000053", 100000, QDate(2009, 10, 21)); },
         "00491439700001000000016000119320000053121000",
         "00490.01605 00119.320000 00531.210003 1 43970000100000"},
        {"004 nn 1234567",
         [](TBolTitulo& t) { nordeste(t, "0005440", "1234567", 123456, QDate(2009, 11, 30)); },
         nullptr, "00490.01605 00544.021231 45679.210000 8 44370000123456"},
    };
    return e;
}

inline const std::vector<Exemplo>& exemplos399() {
    static const std::vector<Exemplo> e = {
        {"399 CNR tipo 4", [](TBolTitulo& t) { hsbcCnr(t, 120000, QDate(2008, 7, 4)); },
         "39994392300001200008351202000023910476118682",
         "39998.35121 02000.023917 04761.186826 4 39230000120000"},
        {"399 CNR tipo 5", [](TBolTitulo& t) { hsbcCnr(t, 0, QDate()); },
         "39993000000000000008351202000023910476100002",
         "39998.35121 02000.023917 04761.000027 3 00000000000000"},
        {"399 CSB", [](TBolTitulo& t) { hsbcCsb(t); },
         "39998100100000311551111122222500546666666001",
         "39991.11119 22222.500542 66666.660015 8 10010000031155"},
    };
    return e;
}

inline const std::vector<Exemplo>& exemplos422() {
    static const std::vector<Exemplo> e = {
        {"422 tipo 2", [](TBolTitulo& t) { safra(t, TEmissaoBoleto::ebClienteEmite); },
         "42296100100000180847004000002782472617300112",
         "42297.00408 00002.782472 26173.001129 6 10010000018084"},
        {"422 tipo 1", [](TBolTitulo& t) { safra(t, TEmissaoBoleto::ebBancoEmite); },
         "42298100100000180847004000002782472617300111",
         "42297.00408 00002.782472 26173.001111 8 10010000018084"},
    };
    return e;
}

inline const std::vector<Exemplo>& exemplos021() {
    static const std::vector<Exemplo> e = {
        {"021 nn 00000178",
         [](TBolTitulo& t) {
             banestes(t, "00000178", "0000657331", "5", 66593, QDate(2000, 7, 30));
         },
         "02193102700000665930000017800006573315402141",
         "02190.00007 17800.006573 33154.021415 3 10270000066593"},
        {"021 nn 00010297",
         [](TBolTitulo& t) {
             banestes(t, "00010297", "0000773007", "0", 13150, QDate(2000, 12, 9));
         },
         "02193115900000131500001029700007730070402182",
         "02190.00106 29700.007734 00704.021823 3 11590000013150"},
    };
    return e;
}

}  // namespace manuais
