/*
 * Checks the party typed on the tab against the accounts recorded for the title's supplier, and
 * copies that party's data into the title row. The constructor ties the controls to the shared
 * row; leaving the code runs one query, whose result fills both the texts shown and the separate
 * account fields. AjustaLegenda then suits the document's caption and mask to the kind of person
 * found. When the query finds nothing, the texts are cleared and the exit is aborted.
 */
#include "payables/detail/PaginaFavorecido.h"

#include "frame/routines/U_KORVA.h"
#include "payables/Consultas.h"
#include "platform/ui/Traduzido.h"
#include "platform/ui/Dialogs.h"
#include "ui_TCF_TituloFavorecido.h"

namespace korva::payables {

PaginaFavorecido::PaginaFavorecido(QWidget* parent, FrameTitulo& frame)
    : QWidget(parent), m_frame(frame), m_ui(std::make_unique<Ui::TCF_TituloFavorecido>()) {
    m_ui->setupUi(this);
    ui::LayoutTraduzido(*this, *m_ui);
    Ui::TCF_TituloFavorecido& u = *m_ui;
    const std::pair<ui::detail::DataAware*, const char*> campos[] = {
        {u.edtFavorecido, "CODIGO_FAVORECIDO"}, {u.DBText1, "RAZAO_FAVORECIDO"},
        {u.DBText2, "CGC_FAVORECIDO"},          {u.DBText3, "BANCO_FAV"},
        {u.DBText4, "CODIGO_AGENCIA_FAV"},      {u.DBText5, "CONTA_CORRENTE_FAV"},
    };
    for (const auto& [controle, campo] : campos) {
        controle->SetDataSource(frame.DS_Titulo());
        controle->SetDataField(QString::fromLatin1(campo));
    }
    u.edtFavorecido->OnExit = [this] { edtFavorecidoExit(); };
}

// The window's data source outlives this page, so the controls let go of it before the base class
// destroys them.
PaginaFavorecido::~PaginaFavorecido() {
    for (QObject* o : findChildren<QObject*>())
        if (auto* d = dynamic_cast<ui::detail::DataAware*>(o)) d->SetDataSource(nullptr);
}

void PaginaFavorecido::edtFavorecidoExit() {
    db::Query& t = m_frame.Titulo();
    auto f = [&](const char* n) -> db::Field& { return t.FieldByName(QString::fromLatin1(n)); };
    // An empty or zero code means no separate party, and a row not in edit cannot be filled.
    if (f("CODIGO_FAVORECIDO").AsInteger() == 0 || !m_frame.Editando()) return;
    // The supplier table is joined twice: f is the party that holds the account, f2 the title's
    // supplier that recorded it. With several accounts, the lowest id wins, so the choice is
    // stable. The bank is a left join, so an account whose bank is not registered is still
    // accepted.
    const auto r = Registro(
        QStringLiteral("SELECT f.razao_social, f.cgc, cce.codigo_banco, cce.agencia, "
                       "cce.digito_agencia, cce.conta, cce.digito_conta, b.nome, "
                       "cce.tipo_pessoa_favorecido FROM korva_fin.conta_corrente_entidade cce "
                       "JOIN korva_mat.fornecedor f ON f.id_entidade = cce.id_entidade_favorecido "
                       "JOIN korva_mat.fornecedor f2 ON f2.id_entidade = cce.id_entidade "
                       "LEFT JOIN korva_fin.banco b ON b.codigo_banco = cce.codigo_banco WHERE "
                       "f.codigo_fornecedor = :FAVORECIDO AND f2.codigo_fornecedor = :FORNECEDOR "
                       "ORDER BY cce.id_conta_corrente_entidade LIMIT 1"),
        {{"FAVORECIDO", f("CODIGO_FAVORECIDO").Value()},
         {"FORNECEDOR", f("CODIGO_FORNECEDOR").Value()}});
    if (!r) {
        for (const char* n : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV",
                              "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            f(n).Clear();
        ui::MessageDlg(MsgFavorecidoInvalido, ui::mtWarning, ui::mbOK);
        // Does not return, which is what lets the lines below use r without another test.
        db::abortSilently();
    }
    // Read by position, so the indexes must follow the order of the select list: 0 is the name, 7
    // the bank's name, 8 the kind of person.
    const QVariantList& v = *r;
    const auto texto = [&](int i) { return v[i].isNull() ? QString() : v[i].toString(); };
    f("RAZAO_FAVORECIDO").SetValue(v[0]);
    f("CGC_FAVORECIDO").SetValue(v[1]);
    // These three are joined for display, and a null part counts as empty: agency 1234 without a
    // digit gives "1234-". The unjoined parts go to fields of their own below.
    f("BANCO_FAV").SetAsString(texto(2) + u'-' + texto(7));
    f("CODIGO_AGENCIA_FAV").SetAsString(texto(3) + u'-' + texto(4));
    f("CONTA_CORRENTE_FAV").SetAsString(texto(5) + u'-' + texto(6));
    f("CODIGO_BANCO_FAVORECIDO_CCE").SetValue(v[2]);
    f("AGENCIA_FAVORECIDO_CCE").SetValue(v[3]);
    f("DIGITO_AGENCIA_CCE").SetValue(v[4]);
    f("CONTA_FAVORECIDO_CCE").SetValue(v[5]);
    f("DIGITO_CONTA_FAVORECIDO_CCE").SetValue(v[6]);
    f("TIPO_PESSOA_FAVORECIDO_CCE").SetValue(v[8]);
    AjustaLegenda(texto(8));
}

// Anything other than J takes the CPF caption, but only J and F have a mask. Any other kind, an
// empty one included, removes the mask so that the previous party's does not stay on the field.
void PaginaFavorecido::AjustaLegenda(const QString& tipoPessoa) {
    m_ui->lblCNPJ->SetCaption(tipoPessoa == u"J" ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    const QString mascara =
        tipoPessoa == u"J"   ? m_frame.Configuracao(QStringLiteral("MASCARA_CNPJ")).toString()
        : tipoPessoa == u"F" ? m_frame.Configuracao(QStringLiteral("MASCARA_CPF")).toString()
                             : QString();
    m_frame.Titulo().FieldByName(QStringLiteral("CGC_FAVORECIDO")).EditFormat = mascara;
}

}  // namespace korva::payables
