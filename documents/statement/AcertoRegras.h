#pragma once
// The rules of the settlement statement that need no screen: which report a statement takes,
// the masks and captions its bands show, the e-mail's texts, sender and recipients, and the
// names of the files it attaches.
#include "platform/db/Decimal.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace korva::documents::acerto {

enum class Modelo { A, B, C, Contrato };

// The report of a statement: the contract report for an order of a supply contract, whatever
// the layout, else the company's LAYOUT_ACERTO "A", "B" or "C" (blanks and case ignored). Any
// other value gives nullopt: nothing is shown, printed or queued.
std::optional<Modelo> modeloAcerto(bool possuiContrato, const QString& layoutAcerto);
// The company's layout letter, trimmed ("C" also for a contract order of a "C" company).
bool layoutC(const QString& layoutAcerto);
// "O layout de acerto ... não é válido" naming the value.
QString mensagemLayoutInvalido(const QString& layoutAcerto);

// Layout A: the mask of the grand total of the lines by the order's currency, and whether
// the currency caption shows (a company outside country 55).
QString mascaraMoeda(const QString& descricaoMoeda);
bool mostraMoeda(const QVariant& codigoPaisEmpresa);
// The expenses caption: "Descontos" when the Funrural is typed in the order, else "Despesas".
QString legendaDespesas(int digitaFunruralOrdemCompra);

// The Fundepec caption of a group of layouts B, C and contract, worked out afresh for each
// group of each print: "Fundesa" when the group's Fundesa is positive, else "FundePec:".
QString legendaFundepec(const db::Decimal& valorFundesa);
// Layout A's: the company's caption, replaced by "Fundesa" when the statement's Fundesa is
// positive.
QString legendaFundepecA(const QString& descricaoCampoFundepec, const db::Decimal& valorFundesa);

// Layouts B, C and contract with several pages spread what belongs to the whole order (the
// advance, the Fundepec and the Fundeinfra of its invoices) over them: the caption of a page's
// share of the advance, and a line for each of the order's amounts that is not zero.
QString legendaAdiantamento(bool rateado);
QString textoRateio(const db::Decimal& adiantamento, const db::Decimal& fundepec,
                    const db::Decimal& fundeinfra);

// Layout C's producer-invoice block. Without invoices the settled value is a complement.
struct BlocoNotas {
    QString notas, valorNotas, complemento;
};
BlocoNotas blocoNotasProdutor(const QString& notas, const std::optional<db::Decimal>& valorNotas,
                              const db::Decimal& valorAcertado);
// A value in the server pattern "FM999G999G999D90" of the pt-BR session: "1.234,50".
QString formataNotas(const db::Decimal& v);

// The e-mail.
QString substituiAssunto(QString assunto, const QString& dataAbate, const QString& fantasia,
                         const QString& cidade, const QString& uf);
QString substituiMensagem(QString mensagem, const QString& pecuarista, const QString& dataAbate,
                          const QString& fantasia, const QString& cidade, const QString& uf);
// The subject that goes when the template yields none.
QString assuntoPadrao();
// The sender: the process's default, else the company's purchasing e-mail; empty when both
// are (the e-mail is then refused).
QString remetente(const QString& remetenteProcesso, const QString& emailComprador);
extern const char* const kSemRemetente;
extern const char* const kSemDestinatario;

// The file names (bare, no folder).
QString arquivoAcerto(qint64 ordem);
QString arquivoRomaneioH(qint64 ordem);
QString arquivoRomaneioLote(qint64 ordem, qint64 lote);

}  // namespace korva::documents::acerto
