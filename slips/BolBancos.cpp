#include "slips/BolBancos.h"

#include "slips/bancos/Bancos.h"

#include <algorithm>

namespace korva::slips {

QString TBolBancoLayout::GetNomeBanco() const {
    throw OperacaoAusente{};
}
QString TBolBancoLayout::CalcularDigitoNossoNumero(const TBolTitulo&) const {
    throw OperacaoAusente{};
}
QString TBolBancoLayout::GetCampoLivreCodigoBarra(const TBolTitulo&) const {
    throw OperacaoAusente{};
}
void TBolBancoLayout::FormatarBoleto(const TBolTitulo&, QString&, QString&, QString&, QString&,
                                     QString&) const {
    throw OperacaoAusente{};
}
bool TBolBancoLayout::GerarRemessa(TBolCobranca&, QStringList&) const {
    throw OperacaoAusente{};
}
bool TBolBancoLayout::LerRetorno(TBolCobranca&, const LinhasRetorno&) const {
    throw OperacaoAusente{};
}

namespace {

struct Banco {
    const char* codigo;
    const char* nome;
    std::unique_ptr<TBolBancoLayout> (*fabrica)();
};

// Every bank the engine registers. Banks without a full layout know only their name: their
// slips and files fail with the message for the operation they lack.
const Banco kBancos[] = {
    {"001", "Banco do Brasil SA", bancos::criarBanco001},
    {"004", "Banco do Nordeste do Brasil S.A.", bancos::criarBanco004},
    {"021", "Banestes S.A. Banco do Estado do Espírito Santo", bancos::criarBanco021},
    {"033", "Banco Santander (Brasil) S.A.", bancos::criarBanco033},
    {"094", "Banco Finaxis S.A.", nullptr},
    {"104", "Caixa Econômica Federal", bancos::criarBanco104},
    {"133", "Cresol Confederação", nullptr},
    {"212", "Banco Original S.A.", nullptr},
    {"224", "Banco Fibra S.A.", nullptr},
    {"237", "Banco Bradesco S.A.", bancos::criarBanco237},
    {"246", "Banco ABC Brasil S.A.", nullptr},
    {"274", "BMP Money Plus SCD S.A.", nullptr},
    {"275", "Banco ABN AMRO Real S.A.", nullptr},
    {"329", "QI Sociedade de Crédito Direto S.A.", nullptr},
    {"336", "Banco C6 S.A.", nullptr},
    {"341", "Itaú Unibanco S.A.", bancos::criarBanco341},
    {"347", "Banco Sudameris Brasil S.A.", nullptr},
    {"356", "Banco Real S.A.", nullptr},
    {"399", "HSBC Bank Brasil S.A.", bancos::criarBanco399},
    {"409", "Unibanco - União de Bancos Brasileiros S.A.", nullptr},
    {"422", "Banco Safra S.A", bancos::criarBanco422},
    {"453", "Banco Rural S.A.", nullptr},
    {"457", "UY3 Sociedade de Crédito Direto S.A.", nullptr},
    {"479", "Banco ItauBank S.A.", nullptr},
    {"594", "ASA Sociedade de Crédito Financiamento e Investimento S.A.", nullptr},
    {"604", "Banco Industrial do Brasil S.A.", nullptr},
    {"643", "Banco Pine S.A.", nullptr},
    {"653", "Banco Voiter S.A.", nullptr},
    {"707", "Banco Daycoval S.A.", nullptr},
    {"745", "Banco Citibank S.A.", nullptr},
    {"748", "Banco Cooperativo Sicredi S.A.", bancos::criarBanco748},
    {"756", "Banco Cooperativo do Brasil S.A. - Sicoob", bancos::criarBanco756},
};

class LayoutSoNome : public TBolBancoLayout {
  public:
    explicit LayoutSoNome(QString nome) : m_nome(std::move(nome)) {}
    QString GetNomeBanco() const override { return m_nome; }

  private:
    QString m_nome;
};

}  // namespace

QString bancos::nomeBanco(const QString& codigo3) {
    for (const Banco& b : kBancos)
        if (codigo3 == QLatin1String(b.codigo)) return QString::fromUtf8(b.nome);
    return {};
}

RegistroLayouts::RegistroLayouts() {
    for (const Banco& b : kBancos) {
        const QString nome = QString::fromUtf8(b.nome);
        FabricaLayout f = b.fabrica ? FabricaLayout(b.fabrica) : FabricaLayout([nome] {
            return std::unique_ptr<TBolBancoLayout>(new LayoutSoNome(nome));
        });
        registrar(QStringLiteral("TBolBanco") + QLatin1String(b.codigo), std::move(f));
    }
}

RegistroLayouts& RegistroLayouts::instancia() {
    static RegistroLayouts r;
    return r;
}

void RegistroLayouts::registrar(const QString& nomeClasse, FabricaLayout fabrica) {
    for (auto& [nome, f] : m_classes)
        if (nome.compare(nomeClasse, Qt::CaseInsensitive) == 0) {
            f = std::move(fabrica);
            return;
        }
    m_classes.emplace_back(nomeClasse, std::move(fabrica));
}

void RegistroLayouts::remover(const QString& nomeClasse) {
    std::erase_if(m_classes, [&](const auto& c) {
        return c.first.compare(nomeClasse, Qt::CaseInsensitive) == 0;
    });
}

FabricaLayout RegistroLayouts::fabrica(const QString& nomeClasse) const {
    for (const auto& [nome, f] : m_classes)
        if (nome.compare(nomeClasse, Qt::CaseInsensitive) == 0) return f;
    return {};
}

std::unique_ptr<TBolBancoLayout> RegistroLayouts::criar(const QString& nomeClasse) const {
    for (const auto& [nome, f] : m_classes)
        if (nome.compare(nomeClasse, Qt::CaseInsensitive) == 0) return f();
    return nullptr;
}

bool RegistroLayouts::existe(const QString& nomeClasse) const {
    return std::any_of(m_classes.begin(), m_classes.end(), [&](const auto& c) {
        return c.first.compare(nomeClasse, Qt::CaseInsensitive) == 0;
    });
}

QStringList RegistroLayouts::codigos() const {
    QStringList r;
    for (const auto& c : m_classes) r << c.first.mid(9);
    std::sort(r.begin(), r.end());
    return r;
}

QString codigoLayout(const QString& codigo3) {
    return codigo3 == QStringLiteral("229") ? QStringLiteral("237") : codigo3;
}

}  // namespace korva::slips
