// Writes every text layout of the weighing list of one slaughter lot into a folder, as the lot
// page's print button composes it for the printer: the layouts read without a printer.
//
//   korva-romaneios --lote N [--empresa N] [--pasta DIR] [conninfo]
//
// The files (Windows-1252, CR LF, 66 lines a page) are romaneio_<lot>_<layout>.txt for the
// default list (shaped by layout_pesagem_carcaca of KORVA.CONFIG_KORVA), layouts G, I, J, K
// and L, and the e-mail forms of the default list and of layout G. Nothing goes to a printer.
#include "documents/weighing/Romaneio.h"
#include "platform/db/Database.h"

#include <libpq-fe.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>

using namespace korva;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(
        QStringLiteral("Grava os romaneios de pesagem de um lote de abate em arquivos de texto."));
    opcoes.addHelpOption();
    opcoes.addOption({QStringLiteral("lote"), QStringLiteral("Lote de abate (ID_LOTE_ABATE)."),
                      QStringLiteral("N")});
    opcoes.addOption({QStringLiteral("empresa"),
                      QStringLiteral("Empresa do título (padrão: a da ordem do lote)."),
                      QStringLiteral("N")});
    opcoes.addOption({QStringLiteral("pasta"),
                      QStringLiteral("Pasta dos arquivos (padrão: a atual)."),
                      QStringLiteral("DIR"), QStringLiteral(".")});
    opcoes.addPositionalArgument(QStringLiteral("conninfo"),
                                 QStringLiteral("Conexão do libpq (\"dbname=korva\")."));
    opcoes.process(app);
    bool ok = false;
    const qint64 lote = opcoes.value(QStringLiteral("lote")).toLongLong(&ok);
    if (!ok || lote <= 0) {
        std::fprintf(stderr, "korva-romaneios: informe o lote com --lote N\n");
        return 2;
    }
    const QByteArray conninfo = opcoes.positionalArguments().isEmpty()
                                    ? QByteArray()
                                    : opcoes.positionalArguments()[0].toUtf8();
    PGconn* conexao = PQconnectdb(conninfo.constData());
    if (PQstatus(conexao) != CONNECTION_OK) {
        std::fprintf(stderr, "korva-romaneios: %s", PQerrorMessage(conexao));
        PQfinish(conexao);
        return 1;
    }
    int falhas = 0;
    {
        db::Database banco(QStringLiteral("Data_Base"));
        banco.attach(conexao);
        qint64 empresa = opcoes.value(QStringLiteral("empresa")).toLongLong();
        if (empresa <= 0) {
            const std::string l = std::to_string(lote);
            const char* v[] = {l.c_str()};
            PGresult* r =
                PQexecParams(conexao,
                             "SELECT o.codigo_empresa FROM korva_pec.lote_abate l "
                             "JOIN korva_pec.ordem_compra_gado o USING (id_ordem_compra_gado) "
                             "WHERE l.id_lote_abate = $1::numeric",
                             1, nullptr, v, nullptr, nullptr, 0);
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
                empresa = QByteArray(PQgetvalue(r, 0, 0)).toLongLong();
            PQclear(r);
        }
        const QDir pasta(opcoes.value(QStringLiteral("pasta")));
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
                QStringLiteral("romaneio_%1_%2.txt").arg(lote).arg(QLatin1String(nome)));
            try {
                imprime(c);
                std::printf("%s\n", qPrintable(c.NomeArquivo));
            } catch (const std::exception& e) {
                ++falhas;
                std::fprintf(stderr, "korva-romaneios: %s: %s\n", nome, e.what());
            }
        }
        banco.Close();
    }
    PQfinish(conexao);
    return falhas ? 1 : 0;
}
