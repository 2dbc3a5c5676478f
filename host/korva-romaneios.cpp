// Writes every text layout of the weighing list of one slaughter lot into a folder, as the lot
// page's print button composes it for the printer: the layouts read without a printer.
//
//   korva-romaneios --lote N [--ordem N] [--empresa N] [--pasta DIR] [--idioma N] [conninfo]
//
// The lot is the number the order windows show ("Lote"), with the order or the company when
// the number alone names more than one; a number no lot has is refused (exit 1), as is one
// that stays ambiguous (exit 2).
// The files (Windows-1252, CR LF, 66 lines a page) are romaneio_<lot>_<layout>.txt for the
// default list (shaped by layout_pesagem_carcaca of KORVA.CONFIG_KORVA), layouts G, I, J, K
// and L, and the e-mail forms of the default list and of layout G. Nothing goes to a printer.
#include "documents/weighing/Romaneio.h"
#include "host/LinhaDeComando.h"
#include "platform/db/Database.h"
#include "platform/ui/Language.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace korva;

namespace {

using host::TextoPrograma;

// One numeric parameter of a statement, as text; null when not given.
const char* parametro(const std::optional<qint64>& v, std::string& texto) {
    if (!v) return nullptr;
    texto = std::to_string(*v);
    return texto.c_str();
}

struct Lote {
    qint64 id = 0;
    qint64 empresa = 0;
};

// The lots numbered `numero`, of the order and the company when given.
std::vector<Lote> lotesDoNumero(PGconn* c, qint64 numero, const std::optional<qint64>& ordem,
                                const std::optional<qint64>& empresa) {
    std::string n = std::to_string(numero), o, e;
    const char* v[] = {n.c_str(), parametro(ordem, o), parametro(empresa, e)};
    PGresult* r = PQexecParams(c,
                               "SELECT l.id_lote_abate, o.codigo_empresa"
                               "  FROM korva_pec.lote_abate l"
                               "  JOIN korva_pec.ordem_compra_gado o USING (id_ordem_compra_gado)"
                               " WHERE l.numero_lote = $1::numeric"
                               "   AND ($2::numeric IS NULL OR l.id_ordem_compra_gado = $2)"
                               "   AND ($3::numeric IS NULL OR o.codigo_empresa = $3)"
                               " ORDER BY l.id_lote_abate",
                               3, nullptr, v, nullptr, nullptr, 0);
    std::vector<Lote> lotes;
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const QString erro = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
        PQclear(r);
        throw std::runtime_error(erro.toStdString());
    }
    for (int i = 0; i < PQntuples(r); ++i)
        lotes.push_back({QByteArray(PQgetvalue(r, i, 0)).toLongLong(),
                         QByteArray(PQgetvalue(r, i, 1)).toLongLong()});
    PQclear(r);
    return lotes;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korva-romaneios"));
    host::LinhaDeComando opcoes(
        {"Grava os romaneios de pesagem de um lote de abate em arquivos de texto.",
         "Graba los romaneos de pesaje de un lote de faena en archivos de texto.",
         "Writes the weighing lists of a slaughter lot into text files."},
        {"Conexão do libpq (\"dbname=korva\"); o ambiente completa o resto.",
         "Conexión de libpq (\"dbname=korva\"); el entorno completa el resto.",
         "libpq connection (\"dbname=korva\"); the environment fills in the rest."});
    opcoes.adiciona({QStringLiteral("lote"),
                     {"Número do lote, como as janelas o mostram (\"Lote\"); um número que "
                      "nenhum lote tem é recusado.",
                      "Número del lote, como las ventanas lo muestran (\"Lote\"); un número que "
                      "ningún lote tiene es rechazado.",
                      "The lot's number as the windows show it (\"Lote\"); a number no lot has "
                      "is refused."},
                     QStringLiteral("N"),
                     {}});
    opcoes.adiciona({QStringLiteral("ordem"),
                     {"Ordem de compra do lote, quando o número se repete.",
                      "Orden de compra del lote, cuando el número se repite.",
                      "The lot's purchase order, where the number repeats."},
                     QStringLiteral("N"),
                     {}});
    opcoes.adiciona({QStringLiteral("empresa"),
                     {"Empresa do lote e do título (padrão: a da ordem do lote).",
                      "Empresa del lote y del título (por defecto: la de la orden del lote).",
                      "Company of the lot and the title (by default the lot's order's)."},
                     QStringLiteral("N"),
                     {}});
    opcoes.adiciona({QStringLiteral("pasta"),
                     {"Pasta dos arquivos.", "Carpeta de los archivos.", "Folder of the files."},
                     QStringLiteral("DIR"),
                     QStringLiteral(".")});
    opcoes.processa(app);
    // The lists' messages in the program's language.
    ui::LangDispatcher::Main().SetActiveLanguage(opcoes.idioma());
    if (!opcoes.definida(QStringLiteral("lote")))
        opcoes.sai(2, opcoes.texto({"informe o lote com --lote N", "informe el lote con --lote N",
                                    "give the lot with --lote N"}));
    const qint64 numero = opcoes.numero(QStringLiteral("lote"));
    const std::optional<qint64> ordem = opcoes.numeroSeDado(QStringLiteral("ordem"));
    const std::optional<qint64> empresaDada = opcoes.numeroSeDado(QStringLiteral("empresa"));
    const QByteArray conninfo =
        opcoes.posicionais().isEmpty() ? QByteArray() : opcoes.posicionais()[0].toUtf8();
    PGconn* conexao = PQconnectdb(conninfo.constData());
    if (PQstatus(conexao) != CONNECTION_OK) {
        opcoes.erro(QString::fromUtf8(PQerrorMessage(conexao)).trimmed());
        PQfinish(conexao);
        return 1;
    }
    std::vector<Lote> lotes;
    try {
        lotes = lotesDoNumero(conexao, numero, ordem, empresaDada);
    } catch (const std::exception& e) {
        opcoes.erro(QString::fromUtf8(e.what()));
        PQfinish(conexao);
        return 1;
    }
    if (lotes.size() != 1) {
        PQfinish(conexao);
        if (lotes.empty()) {
            opcoes.erro(opcoes
                            .texto({"lote %1 não cadastrado", "lote %1 no registrado",
                                    "lot %1 does not exist"})
                            .arg(numero));
            return 1;
        }
        opcoes.erro(opcoes
                        .texto({"há %1 lotes de número %2: informe --ordem ou --empresa",
                                "hay %1 lotes de número %2: informe --ordem o --empresa",
                                "%1 lots are numbered %2: give --ordem or --empresa"})
                        .arg(lotes.size())
                        .arg(numero));
        return 2;
    }
    const qint64 lote = lotes.front().id;
    int falhas = 0;
    {
        db::Database banco(QStringLiteral("Data_Base"));
        banco.attach(conexao);
        const qint64 empresa = empresaDada ? *empresaDada : lotes.front().empresa;
        const QDir pasta(opcoes.valor(QStringLiteral("pasta")));
        using Entrada = void (*)(const documents::ContextoRomaneio&);
        const std::pair<const char*, Entrada> layouts[] = {
            {"padrao", documents::ImprimeRomaneioPadrao},
            {"G", documents::ImprimeRomaneioLayoutG},
            {"I", documents::ImprimeRomaneioLayoutI},
            {"J", documents::ImprimeRomaneioLayoutJ},
            {"K", documents::ImprimeRomaneioLayoutK},
            {"L", documents::ImprimeRomaneioLayoutL},
            {"email", documents::ImprimeRomaneioEmail},
            {"G_email", documents::ImprimeRomaneioLayoutGEmail}};
        for (const auto& [nome, imprime] : layouts) {
            documents::ContextoRomaneio c;
            c.IdLoteAbate = lote;
            c.CodigoEmpresa = empresa;
            c.Imprimir = false;
            c.NomeArquivo = pasta.filePath(
                QStringLiteral("romaneio_%1_%2.txt").arg(numero).arg(QLatin1String(nome)));
            try {
                imprime(c);
                std::printf("%s\n", qPrintable(c.NomeArquivo));
            } catch (const std::exception& e) {
                ++falhas;
                opcoes.erro(
                    QStringLiteral("%1: %2").arg(QLatin1String(nome), QString::fromUtf8(e.what())));
            }
        }
        banco.Close();
    }
    PQfinish(conexao);
    return falhas ? 1 : 0;
}
