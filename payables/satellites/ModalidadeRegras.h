#pragma once
// The checks a payment-modality record passes before it is stored, as plain functions over
// the record and the title's totals: phase A by the paying bank (PIX keys and QR codes, the
// favoured party's CPF/CNPJ), phase B for every record (the total against the title, the
// slip's document value, the account digits, same-bank and other-bank rules, the slip fields).
// A refusal carries its message, whether it is an error or a warning, and the control the
// modality window focuses. Some steps change the record (account type "1" stored as "01", a
// cleared bar code, computed digits); the caller writes those back.
#include "payables/satellites/ModalidadeSql.h"
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace korva::db {
class Dataset;
}

namespace korva::payables {

namespace MsgModalidade {
inline constexpr TextoTraduzivel ChaveSemPix{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP("ModalidadeRegras",
                      "O tipo de chave está marcado, necessário informar a chave pix.")};
inline constexpr TextoTraduzivel ChaveEmail{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP("ModalidadeRegras",
                      "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.")};
inline constexpr TextoTraduzivel ChaveCpfCnpj{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP(
        "ModalidadeRegras",
        "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.")};
inline constexpr TextoTraduzivel Pix237{
    "ModalidadeRegras", QT_TRANSLATE_NOOP("ModalidadeRegras",
                                          "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e "
                                          "Tipo de serviço são obrigatórios para "
                                          "a modalidade 45.\r\nFavor Verificar!")};
inline constexpr TextoTraduzivel Pix341{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP(
        "ModalidadeRegras",
        "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
        "45.\r\nFavor Verificar!")};
inline constexpr TextoTraduzivel QrCode237{
    "ModalidadeRegras", QT_TRANSLATE_NOOP("ModalidadeRegras",
                                          "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço "
                                          "são obrigatórios para a modalidade "
                                          "47.\r\nFavor Verificar!")};
inline constexpr TextoTraduzivel QrCode341{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP(
        "ModalidadeRegras",
        "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
        "Verificar!")};
inline constexpr TextoTraduzivel CnpjFavorecido{
    "ModalidadeRegras", QT_TRANSLATE_NOOP("ModalidadeRegras", "CNPJ do Favorecido inválido !")};
inline constexpr TextoTraduzivel CpfFavorecido{
    "ModalidadeRegras", QT_TRANSLATE_NOOP("ModalidadeRegras", "CPF do Favorecido inválido !")};
inline constexpr TextoTraduzivel ValorMaiorTitulo{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP("ModalidadeRegras",
                      "O valor a pagar não pode ser maior que o valor do título!")};
inline constexpr TextoTraduzivel ValorDocumento{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP(
        "ModalidadeRegras",
        "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do "
        "Boleto. Verifique!")};
// Followed by the account and CaracteresEspeciais2.
inline constexpr TextoTraduzivel CaracteresEspeciais1{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP("ModalidadeRegras", "Atenção! A Conta Corrente informada(")};
inline constexpr TextoTraduzivel CaracteresEspeciais2{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP("ModalidadeRegras",
                      ") possui caracteres especiais. Verifique o cadastro de Entidades!")};
// Followed by the number and DigitoConta2: an agency or account the digit rule cannot take.
inline constexpr TextoTraduzivel DigitoConta1{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP("ModalidadeRegras", "Atenção! A Agência/Conta informada(")};
inline constexpr TextoTraduzivel DigitoConta2{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP("ModalidadeRegras",
                      ") deve ter até 7 dígitos. Verifique o cadastro de Entidades!")};
inline constexpr TextoTraduzivel InformeBanco{
    "ModalidadeRegras", QT_TRANSLATE_NOOP("ModalidadeRegras", "É necessário informar o Banco! ")};
inline constexpr TextoTraduzivel MesmoBanco{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP(
        "ModalidadeRegras",
        "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco")};
inline constexpr TextoTraduzivel BancosDiferentes{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP(
        "ModalidadeRegras",
        "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes")};
inline constexpr TextoTraduzivel Banco409{
    "ModalidadeRegras", QT_TRANSLATE_NOOP("ModalidadeRegras",
                                          "Atenção! Esta modalidade de pagamento só é permitida "
                                          "entre contas do banco 409-Unibanco!.")};
inline constexpr TextoTraduzivel CodigoBarras{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP(
        "ModalidadeRegras",
        "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.")};
inline constexpr TextoTraduzivel DataVencimento{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP(
        "ModalidadeRegras",
        "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.")};
inline constexpr TextoTraduzivel DataPagamento{
    "ModalidadeRegras",
    QT_TRANSLATE_NOOP(
        "ModalidadeRegras",
        "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.")};
}  // namespace MsgModalidade

// One record as the checks see it: its columns by upper-case name. Money columns hold their
// exact text ("40.01"); the rest hold what the dataset gave.
class RegistroModalidade {
  public:
    RegistroModalidade() = default;
    explicit RegistroModalidade(std::map<QString, QVariant> campos) : m_campos(std::move(campos)) {}
    // The current row of a modality dataset.
    static RegistroModalidade DaLinha(const db::Dataset& q);
    // Writes the columns the checks changed back into the dataset's current row.
    void GravaAlteracoes(db::Dataset& q) const;

    QVariant valor(const QString& campo) const;
    QString texto(const QString& campo) const;  // "" for null
    bool vazio(const QString& campo) const;     // null or blank after trimming
    db::Decimal decimal(const QString& campo) const;
    void define(const QString& campo, const QVariant& v);
    const std::set<QString>& alterados() const { return m_alterados; }

  private:
    std::map<QString, QVariant> m_campos;
    std::set<QString> m_alterados;
};

// The title columns the checks compare with.
struct TituloParaModalidade {
    db::Decimal valorLiquido, valor, valorAberto, valorAtualizado;
};

// The field a refusal names, which the modality window focuses.
enum class FocoModalidade {
    Nenhum,
    Valor,
    FormaPagamento,
    BancoModalidade,      // CODIGO_BANCO_MODALIDADE
    BancoFornecedor,      // CODIGO_BANCO_FORNECEDOR
    AgenciaFornecedor,    // CODIGO_AGENCIA_FORNECEDOR
    ContaFornecedor,      // CONTA_CORRENTE_FORNECEDOR
    DocumentoFavorecido,  // CNPJ_CPF_FAVORECIDO
    TipoChave,            // TIPO_CHAVE
    ChavePix,             // CHAVE_PIX
    QrCode,               // PIX_QRCODE
    TipoConta,            // TIPO_CONTA
    TipoServico,          // FINALIDADE_DOC
    CodigoBarras,         // CODIGO_BARRA_BOLETO
    VencimentoBoleto,     // DATA_VENCIMENTO_BOLETO
    PagamentoBoleto       // DATA_PAGAMENTO_BOLETO
};

struct RecusaModalidade {
    QString mensagem;
    bool erro = false;  // an error box; a warning otherwise
    FocoModalidade foco = FocoModalidade::Nenhum;
};

struct ContextoModalidade {
    bool validarCnpjCpf = false;  // configuration validar_cnpj_cpf = 1
    bool novo = true;             // an insert; otherwise a change of a stored record
    db::Decimal valorArmazenado;  // the stored VALOR of a changed record
    // The modality window's paying-bank layout, when the window exists.
    std::optional<QString> leiautePagfor;
};

// Phase A: the checks of the paying bank.
std::optional<RecusaModalidade> ValidaModalidadeBanco(RegistroModalidade& r,
                                                      const ContextoModalidade& c);
// Phase B: the checks of every record, against the title's totals read just before.
std::optional<RecusaModalidade> ValidaModalidadeTitulo(RegistroModalidade& r,
                                                       const TituloParaModalidade& titulo,
                                                       const TotaisModalidade& totais,
                                                       const ContextoModalidade& c);

// The favoured party's CPF or CNPJ by its kind ('J' a company), when the configuration asks.
std::optional<RecusaModalidade> ValidaCnpjCpfFavorecido(const RegistroModalidade& r,
                                                        const ContextoModalidade& c);

// The defaults of a new record: the key and title, "01" "Crédito Conta Corrente", zeros, the
// value still to assign (the title's updated value minus what open records carry), and the
// account type of the title's supplier ("2" stays "2", anything else is "1").
struct PadroesModalidade {
    qint64 id = 0;
    qint64 titulo = 0;
    db::Decimal valor;
    QString tipoConta;
};
PadroesModalidade PadroesNovaModalidade(qint64 id, qint64 titulo,
                                        const db::Decimal& valorAtualizado,
                                        const TotaisModalidade& totais,
                                        const QVariant& tipoContaFornecedor);

// The portfolio value of the tab: N is the net value minus payments without a modality, F what
// is left after the open records. Without records F is N.
struct Carteira {
    db::Decimal N, F;
    bool habilitaAdiciona = false;  // F > 0
    // The VALOR_CARTEIRA to store, when the title is not written off and something is to store:
    // at cents as its numeric(15,2) column keeps it (a discount in percent leaves the net value
    // unrounded), so the tab shows what the row holds and reading it back finds no change.
    std::optional<db::Decimal> valorCarteira;
};
Carteira CalculaCarteira(const db::Decimal& valorLiquido, const db::Decimal& semModalidade,
                         bool temRegistros, const db::Decimal& lancado,
                         const db::Decimal& rejeitado, bool baixado);

}  // namespace korva::payables
