/*
 * Builds a grid page from a query text, a key parameter, a column list and button names, all given
 * by its owner. The constructor sets everything up without opening the query; Abre then binds a
 * title and opens it, while Prepara stops before opening so that the owner can do so together with
 * others.
 */
#include "payables/detail/PaginaGrade.h"

#include "platform/ui/Traduzido.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TCF_TituloGrade.h"

namespace korva::payables {

PaginaGrade::PaginaGrade(QWidget* parent, const QString& sql, const char* parametro,
                         std::vector<Coluna> colunas, const QStringList& botoes)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::TCF_TituloGrade>()),
      m_parametro(QString::fromLatin1(parametro)),
      m_colunas(std::move(colunas)) {
    m_ui->setupUi(this);
    Grade = m_ui->Grade;
    Titulo = m_ui->lblTitulo;
    Titulo->setVisible(false);
    ui::SpeedButton* todos[] = {m_ui->Botao1, m_ui->Botao2, m_ui->Botao3};
    for (int i = 0; i < 3; ++i) {
        // Names go by position, but Botoes holds only the buttons shown: with {"", "X"} the first
        // button is hidden and Botoes[0] is the second.
        if (i < botoes.size() && !botoes[i].isEmpty()) {
            todos[i]->setObjectName(botoes[i]);
            todos[i]->SetName(botoes[i]);
            Botoes.push_back(todos[i]);
        } else {
            todos[i]->setVisible(false);
        }
    }
    Q.SetSQL(sql);
    // Masks are applied again at each opening. A column whose field is not in the query is
    // skipped.
    Q.AfterOpen.add(this, [this](db::Dataset&) {
        for (const Coluna& c : m_colunas)
            if (c.mascara)
                if (db::Field* f = Q.FindField(QString::fromLatin1(c.campo)))
                    f->DisplayFormat = QString::fromLatin1(c.mascara);
    });
    DS.SetDataSet(&Q);
    Grade->SetDataSource(&DS);
    Grade->SetReadOnly(true);
    for (const Coluna& c : m_colunas)
        ui::TituloTraduzido(*this, *Grade->AddColumn(QString::fromLatin1(c.campo), QString()),
                            "PaginaGrade", c.titulo);
    ui::LayoutTraduzido(*this, *m_ui);
}

PaginaGrade::~PaginaGrade() {
    // The grid is a child that outlives Q and DS, so it is released before those members go.
    Grade->SetDataSource(nullptr);
    Q.AfterOpen.remove(this);
    DS.SetDataSet(nullptr);
}

bool PaginaGrade::Prepara(qint64 chave) {
    Q.Close();
    // A page without a query text stays closed, and the caller must not open it.
    if (Q.SQL().join(QString()).trimmed().isEmpty()) return false;
    Q.ParamByName(m_parametro).SetValue(chave);
    return true;
}

void PaginaGrade::Abre(qint64 chave) {
    if (Prepara(chave)) Q.Open();
}

}  // namespace korva::payables
