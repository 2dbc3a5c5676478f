#pragma once
// Weighing lists against a fresh copy of the demo plant: small lots of their own on order
// 15209 (company 1 "Frigorífico Vale do Cerrado Ltda", rancher "Agropecuária Santa Luzia
// Ltda", "Fazenda Três Marias" in Cáceres/MT, slaughter date fixed at 10/03/2026), the page
// texts expected as lines built by placing texts at the line and column the layouts state, and
// a stand-in `lp` that records whatever reaches the print queue.
#include "documents/weighing/Romaneio.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace romaneio {

using korva::documents::ContextoRomaneio;
using korva::textprint::TRDprint;

constexpr qint64 kOrdem = 15209, kLote = 71001, kEmpresa = 1;

struct Banco {
    std::string name = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(name);
    korva::db::Database db{"Data_Base"};

    Banco() {
        db.attach(conn);
        sql(R"(UPDATE korva_pec.ordem_compra_gado SET data_abate = '2026-03-10' WHERE id_ordem_compra_gado = 15209;
UPDATE korva.config_korva SET layout_pesagem_carcaca = NULL, layout_romaneio_ordem_compra = NULL;
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
       id_entidade_proprietario, quantidade) VALUES (3901, 15209, 504, 103, 12);
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado,
       quantidade) VALUES (39011, 3901, 1, 12);)");
        lote(kLote);
    }
    ~Banco() {
        db.Close();
        PQfinish(conn);
    }
    // Fixtures load as the owner; the module works on `conn` as the ERP role.
    void sql(const std::string& s) { korva::test::ownerExec(name, s); }

    // A lot of order 15209 (number 501, sequence 3, started 10/03/2026 06:30, ended 11:45,
    // destination "CD - Compra Direta do Produtor") with the 12 heads of reception 3901 penned.
    void lote(qint64 id, const std::string& observacoes = "Lote de teste") {
        sql("INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, "
            "codigo_empresa, numero_lote,"
            " sequencia, data_inicio, data_fim, situacao, observacoes, id_destino_abate) VALUES (" +
            std::to_string(id) +
            ", 15209, 1, 501, 3, '2026-03-10 06:30', '2026-03-10 11:45', 'A', '" + observacoes +
            "', 1);"
            "INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, "
            "quantidade)"
            " VALUES (" +
            std::to_string(id) + ", 39011, 12)");
    }
    // Weighings of species 1 ("Boi Gordo", classification 12 "Boi - Padrão", quality 24
    // "Normal", typification 54 "Macho Castrado" "C") with keys 900000 + g, numbers 2g-1 and 2g
    // and the weights given as SQL of g ("100 + g").
    void pesagens(qint64 lote, int de, int ate, const std::string& peso1, const std::string& peso2,
                  const std::string& especie = "1") {
        sql("INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
            "id_especie_gado,"
            " id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, carcaca1, "
            "carcaca2,"
            " peso1, peso2) SELECT 900000 + g, " +
            std::to_string(lote) + ", " + especie + ", 12, 24, 54, 2 * g - 1, 2 * g, " + peso1 +
            ", " + peso2 + " FROM generate_series(" + std::to_string(de) + ", " +
            std::to_string(ate) + ") g");
    }

    ContextoRomaneio contexto(const QString& arquivo, qint64 lote = kLote) const {
        ContextoRomaneio c;
        c.IdLoteAbate = lote;
        c.CodigoEmpresa = kEmpresa;
        c.Imprimir = false;
        c.NomeArquivo = arquivo;
        return c;
    }
};

// The lines of a page (66 unless a text went lower), texts placed at line and column; a later
// text overwrites the cells it covers, as on the page grid.
struct Pagina {
    QStringList linhas = QStringList(66, QString());
    Pagina& em(int linha, int coluna, const QString& texto) {
        while (linhas.size() < linha) linhas << QString();
        QString& l = linhas[linha - 1];
        if (l.size() < coluna - 1 + texto.size())
            l = l.leftJustified(coluna - 1 + texto.size(), u' ');
        l.replace(coluna - 1, texto.size(), texto);
        return *this;
    }
};

inline QString semBrancosFinais(QString s) {
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    return s;
}

// The file as its pages of lines, read back from Windows-1252 (Latin-1 holds every letter the
// fixtures use).
struct Arquivo {
    QByteArray bytes;
    std::vector<QStringList> paginas;
    explicit Arquivo(const QString& caminho, int linhasPagina = 66) {
        QFile f(caminho);
        if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
        QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        if (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
        for (int i = 0; i < linhas.size(); i += linhasPagina)
            paginas.push_back(linhas.mid(i, linhasPagina));
    }
    QString linha(int pagina, int linha) const {
        if (pagina < 1 || pagina > int(paginas.size())) return QStringLiteral("<sem página>");
        const QStringList& p = paginas[pagina - 1];
        return linha >= 1 && linha <= p.size() ? p[linha - 1] : QStringLiteral("<sem linha>");
    }
};

inline void confere(const Arquivo& a, int pagina, const Pagina& esperada) {
    ASSERT_GE(int(a.paginas.size()), pagina);
    const QStringList& got = a.paginas[pagina - 1];
    ASSERT_EQ(got.size(), esperada.linhas.size()) << "page " << pagina;
    for (int i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].toStdString(), semBrancosFinais(esperada.linhas[i]).toStdString())
            << "page " << pagina << " line " << i + 1;
}

// An `lp` first on the PATH that records each job it is handed.
struct Impressora {
    QTemporaryDir bin;
    QByteArray path = qgetenv("PATH");
    Impressora() {
        QFile script(bin.filePath("lp"));
        script.open(QIODevice::WriteOnly);
        script.write(
            QStringLiteral("#!/bin/sh\nfor last; do :; done\ncat \"$last\" >> \"%1/jobs\"\n")
                .arg(bin.path())
                .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.path().toUtf8() + ":" + path);
        TRDprint::SetupHook = [](TRDprint&) { return true; };
    }
    ~Impressora() {
        qputenv("PATH", path);
        TRDprint::SetupHook = nullptr;
    }
    bool imprimiu() const { return QFile::exists(bin.filePath("jobs")); }
    QByteArray trabalhos() const {
        QFile f(bin.filePath("jobs"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace romaneio
