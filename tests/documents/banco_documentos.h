#pragma once
// A fresh copy of the demo plant for the document tests: the module's database on it, the
// dialog services in test mode, and order 15265 with price lines of known figures: lot 60065
// with 10 head of 2,700 kg at 300.0000 per arroba and 5 head of 1,312.5 kg at 295.5000, lot
// 60066 (settled at 1.5 % Funrural) with 4 head of 1,000 kg at 310.0000.
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace documentos {

struct Banco {
    std::string name = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(name);
    korva::db::Database db{"Data_Base"};

    Banco() {
        db.attach(conn);
        korva::ui::Dialogs::setTestMode(true);
        sql(R"(
DELETE FROM korva_pec.lote_abate_preco WHERE id_lote_abate IN (60065, 60066);
INSERT INTO korva_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
    id_qualidade_carcaca, especie_pauta, quantidade, peso, peso_liquido, valor_unitario, desconto) VALUES
  (60065, 'M', 12, 54, 24, 1, 10, 2700, 2700.000, 300.0000, 0),
  (60065, 'M', 12, 54, 1, 1, 5, 1312.5, 1312.500, 295.5000, 0),
  (60066, 'M', 12, 54, 24, 1, 4, 1000, 1000.000, 310.0000, 0);
UPDATE korva_pec.parametros SET agrupar_itens_valor_unitario = 1 WHERE codigo_empresa = 1;
)");
    }
    ~Banco() {
        db.Close();
        PQfinish(conn);
    }
    // Fixtures load as the owner; the module works on `conn` as the ERP role.
    void sql(const std::string& s) { korva::test::ownerExec(name, s); }
    QString valor(const QString& select) {
        korva::db::Query q;
        q.setDatabase(&db);
        q.SetSQL(select);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<none>") : q.Fields(0).AsServerText();
    }
};

// The text of a PDF file as pdftotext lays it out.
inline QString textoPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace documentos
