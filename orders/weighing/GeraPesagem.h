#pragma once
// Carcass weighings made up for a lot slaughtered without scale records: the weights of both
// halves of each head around an average, drawn from a random source the caller hands in, the
// numbering of the half carcasses, the head limits of the lot, and the run itself (insert or
// replace, weight classification, qualities of the lightest carcasses) and its undo, each one
// transaction.
#include "platform/db/Database.h"
#include "platform/db/Decimal.h"
#include "platform/db/Errors.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace korva::orders::pesagem {

using db::Decimal;

// A run refused before anything was written; the text is the user's message.
class Recusa : public db::Error {
  public:
    using db::Error::Error;
};

// A uniform integer r with 0 <= r < n; 0 when n <= 0.
using Sorteio = std::function<int(int n)>;
// A source seeded once (from the clock when no seed is given).
Sorteio SorteioSemeado(std::optional<quint32> semente = std::nullopt);

// Lifts a weight to the next multiple of 0.5 kg: 95.0 stays, 95.2 -> 95.5, 95.7 -> 96.
Decimal MeioQuilo(const Decimal& peso);

struct Carcaca {
    int carcaca1 = 0, carcaca2 = 0;  // numbers of the two halves
    Decimal peso1, peso2;            // their weights, kg
};

// The weights of `cabecas` heads around `media`: side A from media - 20 % up by steps of
// 0.1 kg over three times the top of the band, side B side A plus 0 to (its integer part - 1)
// hundredths, both lifted to 0.5 kg; a single head gets the average on both sides. Halves are
// numbered on from `numeroCarcaca`: +1 and +2 per head.
std::vector<Carcaca> GeraCarcacas(int cabecas, const Decimal& media, int numeroCarcaca,
                                  const Sorteio& sorteio);

enum class Modo { Nova, Acrescenta, Substitui };

// What the lot already has.
struct PesagensLote {
    int quantidade = 0;
    int maiorCarcaca = 0;          // the greater of the highest CARCACA1 and CARCACA2
    int maiorCarcacaPrimeira = 0;  // the same of the first weighing (lowest id)
};

// The half-carcass number a run starts after: 0 for a new lot, the highest in use for an
// append, the first weighing's greater number minus 2 for a replacement.
int NumeroInicial(Modo modo, const PesagensLote& lote);

// Whether a run of `cabecas` heads keeps the lot within the heads it was bought for: a new
// run by itself, an append with the weighings there, a replacement with the surplus heads it
// adds. False means "Valor ultrapassa a Quantidade de Cabeças existente no Lote!".
bool CabecasCabem(Modo modo, int cabecas, const PesagensLote& lote, int quantidadePrevista);

// k of a run: 30 % of the heads, whole heads only.
int CabecasOutrasQualidades(int cabecas);

// ---------------------------------------------------------------- on the database

struct Execucao {
    qint64 idLote = 0;
    qint64 idEspecie = 0;
    int cabecas = 0;
    Decimal media;
    QDateTime dataAbate;  // the lot's start of slaughter when it has none
    Modo modo = Modo::Nova;
    // The heads the lot was bought for, checked again under the lot's lock (CabecasCabem);
    // below 0: not checked.
    int quantidadePrevista = -1;
};

// A weighing that was there before the run, as it was before the quality distribution
// changed it.
struct QualidadeAnterior {
    qint64 idCarcacaPesagem = 0;
    QVariant qualidade, tipificacao;
};

// What one run wrote: the weighings it inserted (what an undo deletes), the qualities it
// changed on weighings that were there before (what an undo restores), and the version each
// of those rows had when the run committed (an undo refuses rows that moved since).
struct Resultado {
    std::vector<qint64> inseridos;
    int substituidos = 0;
    std::vector<QualidadeAnterior> qualidades;
    std::vector<std::pair<qint64, qint64>> versoes;  // id, row version
};

// The undo refused: a weighing of the run was changed or deleted after it.
inline const char* const kPesagensAlteradas = QT_TRANSLATE_NOOP(
    "TF_GeraPesagemCarcaca",
    "Atenção! Pesagens desta geração foram alteradas ou excluídas depois dela e o processo não "
    "pode ser desfeito. Verifique!");

PesagensLote LePesagensLote(db::Database& db, qint64 idLote);

// Runs the generation or replacement with its quality distribution in one transaction (under
// a savepoint inside the caller's). The lot's row is locked before its weighings are counted,
// so two runs on one lot number one after the other. Every weight is classified before the
// first write: a total outside every active classification of the species refuses the run
// with the message "Atenção! Classificação Pesagem não localizada! Espécie: ... Peso: ...";
// more heads than the lot holds, with "Valor ultrapassa a Quantidade de Cabeças existente no
// Lote!".
Resultado Executa(db::Database& db, const Execucao& e, const Sorteio& sorteio);

// Undoes a run in one transaction, under the lot's lock: restores the qualities it changed
// on weighings that were there before and deletes exactly the weighings it inserted; the
// number deleted. Refused whole (Recusa, kPesagensAlteradas) when one of those weighings was
// changed or deleted since the run.
int Desfaz(db::Database& db, qint64 idLote, const Resultado& r);

}  // namespace korva::orders::pesagem
