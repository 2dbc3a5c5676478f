// The weighing and schedule commands of the "Lotes Abate" page: the carcass-weighing
// generation behind its hidden unlocking item, the reclassification of the lot's weighings,
// and the slaughter schedule of the focused lot's day. Each window is shown modally and
// released; the lots and their prices come back afterwards, also when it failed.
#include "frame/routines/U_KORVA.h"
#include "orders/lots/LoteAbateSql.h"
#include "orders/lots/LotesAbateColunas.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "orders/schedule/TF_OrdemCompraAlteraEscalaAbate.h"
#include "orders/weighing/TF_GeraPesagemCarcaca.h"
#include "orders/weighing/TF_ReclassificacaoPesagens.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/CxGrid.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

using namespace lotes;

const ui::Traducao t("TF_OrdemCompraLotesAbate");

// Shows a window made for one modal showing and releases it on every path.
template <class T, class Prepara>
void mostra(QWidget* dono, Prepara&& prepara) {
    T* janela = ui::Form::make<T>(dono);
    struct Libera {
        T* f;
        ~Libera() { f->Free(); }
    } libera{janela};
    prepara(*janela);
    janela->ShowModal();
}

}  // namespace

void TF_OrdemCompraLotesAbate::preparaPesagemEEscala() {
    PopupMenuLotes = new ui::PopupMenu(this);
    PopupMenuLotes->setObjectName(QStringLiteral("PopupMenuLotes"));
    PopupMenuLotes->AddItem(QStringLiteral("Detalhe1"), t("&Detalhe"), {},
                            [this] { SpeedButton39Click(); });
    const QKeyCombination atalho(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F12);
    VisualizarTudo1 =
        PopupMenuLotes->AddItem(QStringLiteral("VisualizarTudo1"), t("Visualizar Tudo"),
                                QKeySequence(atalho), [this] { VisualizarTudo1Click(); });
    VisualizarTudo1->SetVisible(false);
    cxGrid2->SetPopupMenu(PopupMenuLotes);
    // An invisible item's shortcut still works: the window runs it wherever the focus is.
    if (auto* janela = qobject_cast<ui::Form*>(window()))
        janela->bindKey(atalho, [this] { VisualizarTudo1Click(); });
    SpeedButton2->Hide();
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    cxGrid2DBTableView1->OnCellDblClick = [this] { SpeedButton39Click(); };
}

void TF_OrdemCompraLotesAbate::VisualizarTudo1Click() {
    bool conectou = false;
    // The answer is read before the login is released.
    {
        TF_LoginFaturamento* login = ui::Form::make<TF_LoginFaturamento>(window());
        struct Libera {
            TF_LoginFaturamento* f;
            ~Libera() { f->Free(); }
        } libera{login};
        login->ShowModal();
        conectou = login->conectou;
    }
    if (conectou) SpeedButton2->SetVisible(!SpeedButton2->Visible());
}

void TF_OrdemCompraLotesAbate::reabreLotes(qint64 idLote) {
    m_abrindo = true;
    try {
        AbreLoteAbate(Q_LoteAbate, idOrdem());
    } catch (...) {
        m_abrindo = false;
        throw;
    }
    m_abrindo = false;
    if (idLote) Q_LoteAbate.Locate(QStringLiteral("ID_LOTE_ABATE"), QVariant(double(idLote)));
    cxGrid2DBTableView1FocusedRecordChanged();
}

void TF_OrdemCompraLotesAbate::SpeedButton2Click() {
    if (!ativo(Q_LoteAbate) || !SpeedButton2->Enabled()) return;
    PostaPendente();
    const qint64 lote = id_lote_abate;
    db::Query& o = m_frame.Ordem();
    try {
        mostra<TF_GeraPesagemCarcaca>(window(), [&](TF_GeraPesagemCarcaca& g) {
            g.Lote.idLote = lote;
            g.Lote.numeroOrdem = idOrdem();
            g.Lote.empresa = frame::BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"),
                                               QStringLiteral("RAZAO_SOCIAL"),
                                               QStringLiteral("CODIGO_EMPRESA"), {}, empresa())
                                 .toString();
            g.Lote.dataAbate = o.FieldByName(QStringLiteral("Data Abate")).AsDateTime();
            g.Lote.quantidadePrevista =
                int(Q_LoteAbate.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsInteger());
        });
    } catch (...) {
        reabreLotes(lote);
        throw;
    }
    reabreLotes(lote);
}

void TF_OrdemCompraLotesAbate::SpeedButton4Click() {
    if (!ativo(Q_LoteAbate) || !SpeedButton4->Enabled()) return;
    PostaPendente();
    // The lot of the current price line; the focused lot when it has none.
    const qint64 lote =
        ativo(Q_LoteAbatePreco)
            ? Q_LoteAbatePreco.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger()
            : id_lote_abate;
    try {
        mostra<TF_ReclassificacaoPesagens>(window(), [&](TF_ReclassificacaoPesagens& r) {
            r.IdLote = lote;
            r.CodigoEmpresa = empresa();
            r.InformarAnimaisMortos = parametro("INFORMAR_ANIMAIS_MORTOS") == 1;
        });
    } catch (...) {
        reabreLotes(lote);
        throw;
    }
    reabreLotes(lote);
}

void TF_OrdemCompraLotesAbate::SpeedButton39Click() {
    if (!SpeedButton39->isEnabled()) return;  // the double click and the menu item too
    db::Query& o = m_frame.Ordem();
    // A lot needs its order in the database.
    if (o.State() == db::DatasetState::Insert ||
        (o.State() == db::DatasetState::Edit && o.Modified()))
        m_frame.GravaOrdem();
    const qint64 lote = ativo(Q_LoteAbate) ? id_lote_abate : 0;
    TF_OrdemCompraAlteraEscalaAbate::DadosOrdem dados;
    dados.idOrdem = idOrdem();
    dados.codigoEmpresa = empresa();
    dados.idLinhaProducao = o.FieldByName(QStringLiteral("id_linha_producao")).AsInteger();
    const db::Field& dataLote = Q_LoteAbate.FieldByName(QStringLiteral("DATA"));
    dados.dataAbate = lote && !dataLote.IsNull()
                          ? dataLote.AsDateTime().date()
                          : o.FieldByName(QStringLiteral("Data Abate")).AsDateTime().date();
    dados.pecuarista = o.FieldByName(QStringLiteral("Pecuarista")).AsString();
    dados.idLote = lote;
    try {
        mostra<TF_OrdemCompraAlteraEscalaAbate>(
            window(), [&](TF_OrdemCompraAlteraEscalaAbate& e) { e.Ordem = dados; });
    } catch (...) {
        reabreLotes(lote);
        throw;
    }
    reabreLotes(lote);
}

}  // namespace korva::orders
