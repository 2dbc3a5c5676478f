/*
 * Turns the columns of a grid into a printed listing with a preview, and shows on a grid's titles
 * which column orders it. Both print functions describe the columns through ColunasDaGrade, build
 * the listing on the grid's own dataset and keep it in a global pointer while the preview runs.
 */
#include "frame/bases/GridPrint.h"

#include "platform/db/Dataset.h"

#include <memory>

namespace korva::frame {

std::vector<report::ListColumn> ColunasDaGrade(const ui::GridCore& grade) {
    std::vector<report::ListColumn> colunas;
    for (int i = 0; i < grade.ColumnCount(); ++i) {
        const ui::GridColumn* c = grade.Columns(i);
        report::ListColumn l;
        l.fieldName = c->FieldName();
        l.caption = c->Caption();
        if (l.caption.isEmpty()) {
            const db::Field* f = c->Field();
            // An empty caption falls back to the field's label, then to the field name when no
            // field is bound or its label is empty too.
            l.caption = f && !f->DisplayLabel.isEmpty() ? f->DisplayLabel : c->FieldName();
        }
        l.width = c->Width();
        l.displayMask = c->DisplayFormat();
        l.visible = c->Visible();
        // An alignment with no flag set prints to the left.
        l.alignment = c->Alignment() ? c->Alignment() : Qt::Alignment(Qt::AlignLeft);
        l.titleAlignment = c->HeaderAlignment();
        colunas.push_back(std::move(l));
    }
    return colunas;
}

void ImprimeGrade5(ui::GridCore& grade, report::ListSource fonte, const QString& titulo,
                   QWidget* parent) {
    auto listagem = std::make_unique<report::TF_Listagem5>();
    report::F_Listagem5 = listagem.get();
    // Declared after the listing, so it is destroyed first: the global is null before the listing
    // is freed, also when building or previewing throws.
    struct Libera {
        ~Libera() { report::F_Listagem5 = nullptr; }
    } libera;
    listagem->CriaRelatorio(grade.DataSet(), ColunasDaGrade(grade), fonte);
    listagem->QRLabel1->Caption = titulo;
    listagem->Preview(parent);
}

void ImprimeGrade(ui::GridCore& grade, const QString& titulo, QWidget* parent) {
    auto listagem = std::make_unique<report::TF_Listagem>();
    report::F_Listagem = listagem.get();
    struct Libera {
        ~Libera() { report::F_Listagem = nullptr; }
    } libera;
    report::F_Listagem->CriaRelatorio(grade.DataSet(), ColunasDaGrade(grade));
    listagem->QRLabel1->Caption = titulo;
    listagem->Preview(parent);
}

void MostraIndicadorOrdem(ui::GridCore& grade, const QString& nomeCampo, const Ordenacao& ordem) {
    ui::GridColumn* coluna = grade.ColumnByFieldName(nomeCampo);
    // A field that no column shows clears the indicator, so that it does not stay on the column of
    // an earlier ordering.
    if (!coluna || ordem.direcao == Direcao::Nenhuma) {
        grade.ClearSortIndicator();
        return;
    }
    grade.SetSortIndicator(
        coluna, ordem.direcao == Direcao::Descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

}  // namespace korva::frame
