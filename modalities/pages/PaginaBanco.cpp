#include "modalities/pages/PaginaBanco.h"

#include "modalities/bancos/Bancos.h"
#include "modalities/layout/LayoutModalidade.h"
#include "modalities/pages/PartesPixLeitor.h"
#include "modalities/rules/Codigos.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace korva::modalidades {

namespace {

const char* const kFonteTitulo = "FonteTitulo";

const ui::Traducao t("TCF_PaginaBanco");

QString nomeDaParte(TipoParte tipo) {
    switch (tipo) {
        case TipoParte::Favorecido:
            return QStringLiteral("parteFavorecido");
        case TipoParte::Credito:
            return QStringLiteral("parteCredito");
        case TipoParte::Boleto:
            return QStringLiteral("parteBoleto");
        case TipoParte::Contas:
            return QStringLiteral("parteContas");
        case TipoParte::Tributo:
            return QStringLiteral("parteTributo");
        case TipoParte::Ipva:
            return QStringLiteral("parteIpva");
        case TipoParte::Pix:
            return QStringLiteral("partePix");
        case TipoParte::Cheque:
            return QStringLiteral("parteCheque");
        case TipoParte::Pagador:
            return QStringLiteral("partePagador");
        case TipoParte::Dda:
            return QStringLiteral("parteDda");
    }
    return {};
}

// The bank's name for a control of a part: the sub-page's own, the page's, or the neutral
// name with the place it stands in.
QString nomeFinal(const DescritorBanco& d, const QString& lugar, const QString& neutro) {
    if (auto it = d.nomes.find(lugar + u'/' + neutro); it != d.nomes.end()) return *it;
    if (auto it = d.nomes.find(neutro); it != d.nomes.end()) return *it;
    return neutro + u'_' + lugar;
}

// A control only some banks have (property "SoComNome" in the part's layout) stays out of
// sight, with what it holds, where the bank gives none of them a name of its own.
void escondeSemNome(const QString& lugar, QWidget* parte) {
    const auto semNome = [&](QWidget* w) {
        return w->objectName() == w->property(kNeutro).toString() + u'_' + lugar;
    };
    for (QWidget* w : parte->findChildren<QWidget*>()) {
        if (!w->property("SoComNome").toBool() || !semNome(w)) continue;
        const QList<QWidget*> dentro = w->findChildren<QWidget*>();
        if (std::all_of(dentro.cbegin(), dentro.cend(),
                        [&](QWidget* c) { return c->property(kNeutro).isNull() || semNome(c); }))
            w->hide();
    }
}

// Gives the part and its controls their names. Layouts and Qt's inner widgets keep theirs.
void renomeia(const DescritorBanco& d, const QString& lugar, TipoParte tipo, QWidget* parte) {
    const QString neutro = nomeDaParte(tipo);
    for (QWidget* w : parte->findChildren<QWidget*>()) {
        const QString nome = w->objectName();
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_"))) continue;
        w->setProperty(kNeutro, nome);
        w->setObjectName(nomeFinal(d, lugar, nome));
    }
    parte->setProperty(kNeutro, neutro);
    parte->setObjectName(nomeFinal(d, lugar, neutro));
    escondeSemNome(lugar, parte);
}

QWidget* poeParte(const DescritorBanco& d, const QString& lugar, TipoParte tipo, QWidget* pai,
                  QBoxLayout* layout) {
    QWidget* parte = CriaParte(tipo, pai);
    renomeia(d, lugar, tipo, parte);
    layout->addWidget(parte);
    return parte;
}

QStringList traduzidos(const QStringList& textos) {
    QStringList r;
    for (const QString& texto : textos) r << TextoDaPagina(texto);
    return r;
}

void aplicaOpcoes(const DescritorBanco& d, QWidget* aba) {
    for (const Opcoes& o : d.opcoes) {
        auto* g = aba->findChild<ui::detail::DataRadioGroup*>(o.controle);
        if (!g) continue;
        g->SetItems(traduzidos(o.itens));
        g->SetValues(o.valores);
    }
}

// The entries of a fixed payment-form list; the stored descriptions stay as they are.
QStringList entradasFixas(const PaginaBanco& p) {
    QStringList fixas;
    if (p.banco->itensForma) {
        for (const ItemFormaBB& i : p.banco->itensForma()) fixas << i.descricao;
    } else {
        for (const regras::EntradaFormaLancamento& e : regras::EntradasFormaLancamento(p.pagina))
            fixas << e.texto;
    }
    return fixas;
}

}  // namespace

// Looked up without the blanks and tab some stored entries end in; a text without a
// translation stays exactly as it is.
QString TextoDaPagina(const QString& texto) {
    const QString fonte = texto.trimmed();
    if (fonte.isEmpty()) return texto;
    const QString r = QCoreApplication::translate("TCF_PaginaBanco", fonte.toUtf8().constData());
    return r == fonte ? texto : r;
}

QString LegendaDaPagina(const QString& texto) {
    const QString fonte = texto.trimmed();
    if (fonte.isEmpty()) return texto;
    const QString r = QCoreApplication::translate("LayoutModalidade", fonte.toUtf8().constData());
    return r == fonte ? TextoDaPagina(texto) : r;
}

void TraduzPaginaBanco(const PaginaBanco& p) {
    const DescritorBanco& d = *p.descritor;
    // The parts first, then their layouts: setting a choice's options again replaces its
    // buttons.
    QList<QWidget*> partes;
    for (QWidget* w : p.aba->findChildren<QWidget*>())
        if (w->property(kNeutro).toString().startsWith(QLatin1String("parte"))) partes << w;
    for (QWidget* parte : std::as_const(partes)) RetraduzParte(parte);
    p.aba->SetCaption(TextoDaPagina(d.legenda));
    const std::pair<const char*, const char*> rotulos[] = {
        {"lblFormaLancamento", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Forma de Lançamento")},
        {"lblValor", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Valor")},
        {"lblObservacao", QT_TRANSLATE_NOOP("TCF_PaginaBanco", "Observação")}};
    for (const auto& [nome, texto] : rotulos)
        if (auto* l = p.aba->findChild<QLabel*>(QLatin1String(nome) + d.sufixo))
            l->setText(t(texto));
    for (const SubPagina& s : d.subs)
        if (auto* aba = p.subPaginas->findChild<ui::TabSheet*>(s.nome))
            aba->SetCaption(TextoDaPagina(s.legenda));
    if (!p.formasLista) {
        const int atual = p.formas->currentIndex();
        const QSignalBlocker calado(p.formas);
        p.formas->clear();
        p.formas->addItems(traduzidos(entradasFixas(p)));
        p.formas->setCurrentIndex(atual);
    }
    aplicaOpcoes(d, p.aba);
}

QWidget* ControleNeutro(QWidget* parte, const QString& neutro) {
    for (QWidget* w : parte->findChildren<QWidget*>())
        if (w->property(kNeutro).toString() == neutro) return w;
    return nullptr;
}

QWidget* ParteDe(QWidget* controle) {
    for (QWidget* w = controle; w; w = w->parentWidget())
        if (w->property(kNeutro).toString().startsWith(QLatin1String("parte"))) return w;
    return nullptr;
}

PaginaBanco MontaPaginaBanco(const DescritorBanco& d, ui::PageControl& PageControl1) {
    PaginaBanco p;
    p.descritor = &d;
    p.aba = PageControl1.AddPage(d.pagina, TextoDaPagina(d.legenda));
    auto* raiz = new QVBoxLayout(p.aba);

    auto* faixa = new QHBoxLayout;
    auto* lblFormas = new ui::Label(p.aba);
    lblFormas->setObjectName(QStringLiteral("lblFormaLancamento") + d.sufixo);
    lblFormas->setText(t("Forma de Lançamento"));
    faixa->addWidget(lblFormas);
    p.banco = BancoDaModalidade(d.codigo, d.cnab240.value_or(false) ? kLeiauteCnab240 : QString());
    p.pagina = p.banco->pagina;
    const QStringList fixas = entradasFixas(p);
    if (fixas.isEmpty()) {
        p.formasLista = new ui::DBLookupComboBox(p.aba);
        p.formasLista->setProperty("DataField", QStringLiteral("MODALIDADE_PAGAMENTO"));
        p.formasLista->SetKeyField(QStringLiteral("MODALIDADE_PAGAMENTO"));
        p.formasLista->SetListField(QStringLiteral("DESCRICAO_MODALIDADE"));
        p.formas = p.formasLista;
    } else {
        auto* lista = new ui::ComboBox(p.aba);
        lista->setEditable(false);  // a choice of the list, never typed text
        lista->SetItems(traduzidos(fixas));
        p.formas = lista;
    }
    p.formas->setObjectName(d.formas);
    p.formas->setMinimumWidth(320);
    faixa->addWidget(p.formas, 1);
    auto* lblValor = new ui::Label(p.aba);
    lblValor->setObjectName(QStringLiteral("lblValor") + d.sufixo);
    lblValor->setText(t("Valor"));
    faixa->addWidget(lblValor);
    auto* valor = new ui::DBEdit(p.aba);
    valor->setObjectName(d.valor);
    valor->setProperty("DataField", QStringLiteral("VALOR"));
    faixa->addWidget(valor);
    raiz->addLayout(faixa);

    if (!d.pagador.isEmpty()) {
        QWidget* pagador = poeParte(d, d.sufixo, TipoParte::Pagador, p.aba, raiz);
        pagador->setObjectName(d.pagador);
    }
    poeParte(d, d.sufixo, TipoParte::Favorecido, p.aba, raiz);
    if (!d.observacao.isEmpty()) {
        auto* painel = new ui::Panel(p.aba);
        painel->setObjectName(d.observacao);
        auto* l = new QHBoxLayout(painel);
        auto* rotulo = new ui::Label(painel);
        rotulo->setObjectName(QStringLiteral("lblObservacao") + d.sufixo);
        rotulo->setText(t("Observação"));
        l->addWidget(rotulo);
        auto* obs = new ui::DBEdit(painel);
        obs->setObjectName(QStringLiteral("dbeObservacao") + d.sufixo);
        obs->setProperty("DataField", QStringLiteral("OBSERVACAO_PAGFOR"));
        obs->setProperty(kFonteTitulo, true);
        obs->SetReadOnly(true);
        l->addWidget(obs, 1);
        raiz->addWidget(painel);
    }

    p.subPaginas = new ui::PageControl(p.aba);
    p.subPaginas->setObjectName(d.subPaginas);
    for (const SubPagina& s : d.subs) {
        ui::TabSheet* aba = p.subPaginas->AddPage(s.nome, TextoDaPagina(s.legenda));
        // A sub-page scrolls rather than make the window larger than the screen.
        auto* rolagem = new QScrollArea(aba);
        rolagem->setObjectName(QStringLiteral("rolagem_") + s.nome);
        rolagem->setWidgetResizable(true);
        rolagem->setFrameShape(QFrame::NoFrame);
        auto* conteudo = new QWidget(rolagem);
        conteudo->setObjectName(QStringLiteral("conteudo_") + s.nome);
        auto* l = new QVBoxLayout(conteudo);
        for (TipoParte tipo : s.partes)
            CompletaParte(d, s.nome, tipo, poeParte(d, s.nome, tipo, conteudo, l));
        l->addStretch();
        rolagem->setWidget(conteudo);
        auto* la = new QVBoxLayout(aba);
        la->setContentsMargins(0, 0, 0, 0);
        la->addWidget(rolagem);
    }
    raiz->addWidget(p.subPaginas, 1);
    aplicaOpcoes(d, p.aba);
    // Options side by side, so that a page fits the window.
    for (auto* g : p.aba->findChildren<ui::RadioGroupBase*>()) {
        const int n = int(g->Items().size());
        g->SetColumns(n > 6 ? 3 : qMax(1, n));
        // A choice the bank gives no options stays out of sight, with its panel.
        if (n == 0) {
            QWidget* painel = g->parentWidget();
            (painel && painel->property(kNeutro).toString().startsWith(QLatin1String("pnl"))
                 ? painel
                 : g)
                ->hide();
        }
    }
    return p;
}

void LigaCamposModalidade(QWidget* area, db::DataSource* registro, db::DataSource* titulo) {
    for (QWidget* w : area->findChildren<QWidget*>()) {
        auto* dados = dynamic_cast<ui::detail::DataAware*>(w);
        if (!dados) continue;
        const QString campo = w->property("DataField").toString();
        if (campo.isEmpty()) continue;
        if (auto* g = qobject_cast<ui::detail::DataRadioGroup*>(w); g && g->Values().isEmpty()) {
            const QString valores = w->property("Values").toString();
            if (!valores.isEmpty()) g->SetValues(valores.split(u';'));
        }
        if (auto* c = qobject_cast<ui::detail::DataCheckBox*>(w)) {
            c->ValueChecked = QStringLiteral("1");
            c->ValueUnchecked = QStringLiteral("0");
        }
        db::DataSource* ds = w->property(kFonteTitulo).toBool() ? titulo : registro;
        dados->SetDataSource(ds);
        if (ds) dados->SetDataField(campo);
    }
}

}  // namespace korva::modalidades
