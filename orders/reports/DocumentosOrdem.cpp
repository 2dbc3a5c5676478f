#include "orders/reports/DocumentosOrdem.h"

#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/reports/RelatorioSql.h"
#include "platform/db/Errors.h"

#include <map>

namespace korva::orders {

namespace S = sql::relatorio;
using report::Align;
using report::Band;
using report::BandType;
using report::Report;

namespace {

const QString kMascara = QStringLiteral("#,##0.00");

report::Label& rotulo(Band& b, double x, double y, double w, const QString& t, bool negrito = true,
                      double tamanho = 8) {
    auto& l = b.addLabel(x, y, w, 4, t);
    l.Font.bold = negrito;
    l.Font.size = tamanho;
    return l;
}

report::DBText& campo(Band& b, double x, double y, double w, const QString& f,
                      const QString& mascara = {}, db::Dataset* ds = nullptr) {
    auto& t = ds ? b.addText(x, y, w, 4, ds, f, mascara) : b.addText(x, y, w, 4, f, mascara);
    t.Font.size = 8;
    if (!mascara.isEmpty()) t.Alignment = Align::Right;
    return t;
}

struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
    QString mascara;
};

// A sub-report of one dataset: a title line, column titles and one line per row.
Report& tabela(Band& b, db::Dataset* ds, const QString& titulo, const std::vector<Coluna>& colunas,
               bool sempre) {
    Report& r = b.addSubReport(0);
    r.setDataSet(ds);
    r.PrintIfEmpty = sempre;
    Band& t = r.addBand(BandType::Title);
    t.Height = 10;
    rotulo(t, 0, 1, 120, titulo, true, 9);
    double x = 0;
    for (const Coluna& c : colunas) {
        auto& l = rotulo(t, x, 6, c.largura, QString::fromUtf8(c.titulo));
        if (!c.mascara.isEmpty()) l.Alignment = Align::Right;
        x += c.largura + 1;
    }
    t.addLine(0, 9.8, x);
    // A table whose dataset is empty prints nothing at all unless it always shows.
    if (!sempre) t.BeforePrint = [ds](Band&, bool& print) { print = !ds->IsEmpty(); };
    Band& d = r.addBand(BandType::Detail);
    d.Height = 4.5;
    x = 0;
    for (const Coluna& c : colunas) {
        campo(d, x, 0, c.largura, QString::fromUtf8(c.campo), c.mascara);
        x += c.largura + 1;
    }
    return r;
}

}  // namespace

DocumentosOrdem::DocumentosOrdem() {
    Q_Relatorio.Name = QStringLiteral("Q_Relatorio");
    Q_Relatorio.SetSQL(S::Relatorio());
    Q_RelatorioAdiantamento.Name = QStringLiteral("Q_RelatorioAdiantamento");
    Q_RelatorioAdiantamento.SetSQL(S::RelatorioAdiantamento());
    QNegociacaoEspecie.Name = QStringLiteral("QNegociacaoEspecie");
    QNegociacaoEspecie.SetSQL(S::NegociacaoEspecie());
    Q_Forma_Pagamento.Name = QStringLiteral("Q_Forma_Pagamento");
    Q_Forma_Pagamento.SetSQL(S::FormaPagamento());
}

DocumentosOrdem::~DocumentosOrdem() = default;

bool DocumentosOrdem::Abre(qint64 id) {
    const bool linhas = AbreRelatorio(id);
    AbreBlocos(id);
    return linhas;
}

bool DocumentosOrdem::AbreRelatorio(qint64 id) {
    Reabre(Q_Relatorio, {{"ID_ORDEM_COMPRA_GADO", id}});
    return !Q_Relatorio.IsEmpty();
}

// The three blocks' statements in one round trip.
void DocumentosOrdem::AbreBlocos(qint64 id) {
    const QVariant empresa =
        Q_Relatorio.IsEmpty() ? QVariant() : Q_Relatorio.FieldByName("CODIGO_EMPRESA").Value();
    defineBlocos(id, empresa);
    db::Query::OpenTogether({&Q_RelatorioAdiantamento, &QNegociacaoEspecie, &Q_Forma_Pagamento});
}

void DocumentosOrdem::defineBlocos(qint64 id, const QVariant& empresa) {
    for (db::Query* q : {&Q_RelatorioAdiantamento, &QNegociacaoEspecie, &Q_Forma_Pagamento})
        q->Close();
    DefineParametros(Q_RelatorioAdiantamento, {{"ID_ORDEM_COMPRA_GADO", id}});
    DefineParametros(QNegociacaoEspecie, {{"ID_ORDEM_COMPRA_GADO", id}});
    DefineParametros(Q_Forma_Pagamento,
                     {{"CODIGO_EMPRESA", empresa}, {"ID_ORDEM_COMPRA_GADO", id}});
}

bool DocumentosOrdem::AbreRelatorioEBlocos(qint64 id, const QVariant& empresa) {
    db::Query::OpenTogether(PreparaRelatorioEBlocos(id, empresa));
    return RelatorioEBlocosAbertos(id, empresa);
}

std::vector<db::Query*> DocumentosOrdem::PreparaRelatorioEBlocos(qint64 id,
                                                                 const QVariant& empresa) {
    Q_Relatorio.Close();
    DefineParametros(Q_Relatorio, {{"ID_ORDEM_COMPRA_GADO", id}});
    defineBlocos(id, empresa);
    return {&Q_Relatorio, &Q_RelatorioAdiantamento, &QNegociacaoEspecie, &Q_Forma_Pagamento};
}

bool DocumentosOrdem::RelatorioEBlocosAbertos(qint64 id, const QVariant& empresa) {
    if (!Q_Relatorio.Active() || Q_Relatorio.IsEmpty()) return false;
    const QVariant daOrdem = Q_Relatorio.FieldByName("CODIGO_EMPRESA").Value();
    if (daOrdem.toLongLong() != empresa.toLongLong() || daOrdem.isNull() != empresa.isNull())
        AbreBlocos(id);
    return true;
}

void DocumentosOrdem::GravaAnexoAprovacao(db::Database& db, qint64 id) {
    if (Q_Relatorio.FieldByName(QStringLiteral("APROVACAO_ORDEM_COMPRA")).AsInteger() != 1) return;
    const QByteArray pdf = Pdf(ppReportAnexo());
    if (pdf.isEmpty()) return;
    // One annex per order: the old one goes and the new one comes together, in one round trip
    // (under a savepoint of the caller's transaction, or in a transaction of their own).
    static QStringList nomesApaga, nomesInsere;
    static const std::string apaga = db::bindNamedParams(S::ApagaAnexo(), &nomesApaga);
    static const std::string insere = db::bindNamedParams(S::InsereAnexo(), &nomesInsere);
    const std::map<QString, QVariant> valores{
        {QStringLiteral("CHAVE"), id},
        {QStringLiteral("NOME_ANEXO"), QStringLiteral("OC_MATERIA_PRIMA") + QString::number(id)},
        {QStringLiteral("ANEXO"), pdf}};
    auto parametros = [&](const QStringList& nomes) {
        std::vector<db::ParamValue> v;
        for (const QString& n : nomes) v.push_back(db::ParamValue::fromVariant(valores.at(n)));
        return v;
    };
    db.execBatch({{&apaga, parametros(nomesApaga)}, {&insere, parametros(nomesInsere)}},
                 [](int i) {
                     return i == 0 ? QStringLiteral("ApagaAnexo:") : QStringLiteral("InsereAnexo:");
                 },
                 {});
}

void DocumentosOrdem::Fecha() {
    for (db::Query* q :
         {&Q_Relatorio, &Q_RelatorioAdiantamento, &QNegociacaoEspecie, &Q_Forma_Pagamento})
        q->Close();
}

void DocumentosOrdem::cabecalhoDoGrupo(Band& g, bool anexo) {
    double y = 1;
    auto linha = [&](const char* t1, const char* f1, const char* f1b, const char* t2,
                     const char* f2) {
        rotulo(g, 0, y, 24, QString::fromUtf8(t1));
        if (f1b) {
            campo(g, 25, y, 16, QString::fromLatin1(f1));
            campo(g, 42, y, 80, QString::fromLatin1(f1b));
        } else {
            campo(g, 25, y, 96, QString::fromLatin1(f1));
        }
        if (t2) {
            rotulo(g, 125, y, 22, QString::fromUtf8(t2));
            campo(g, 148, y, 48, QString::fromLatin1(f2));
        }
        y += 4.5;
    };
    linha("Emissão:", "DATA_EMISSAO", nullptr, "Cep:", "CEP");
    linha("Assessor:", "ID_ENTIDADE_ACESSOR", "NOME_ASSESSOR", "Fone:", "FONE");
    linha("Pecuarista:", "ID_ENTIDADE_PROPRIETARIO", "NOME_PECUARISTA", "Fax:", "FAX");
    linha("Propriedade:", "ID_PROPRIEDADE_RURAL", "DESCRICAO_PROPRIEDADE_RURAL",
          "CNPJ:", "CPF_CNPJ");
    linha("Endereço:", "ENDERECO", nullptr, "I.E.:", "INSCRICAO_PRODUTOR");
    linha("Cidade:", "DESCRICAO_CIDADE", nullptr, "Frete:", "TIPOFRETE");
    linha("Transportadora:", "SEQUENCIAL_TRANSPORTADORA", "RAZAO_TRANSPORTADORA",
          "Qtde. Veículos:", "QUANTIDADE_CAMINHAO");
    linha("KM Total:", "KM_FRETE", nullptr, nullptr, nullptr);
    y += 1;
    auto caixa = [&](double x, double w, const char* titulo, const char* f) {
        g.addShape(x, y, w, 14);
        rotulo(g, x + 1, y + 0.5, w - 2, QString::fromUtf8(titulo));
        auto& m = g.addDBMemo(x + 1, y + 4.5, w - 2, 9, QString::fromLatin1(f));
        m.Font.size = 8;
        m.AutoStretch = false;
    };
    caixa(0, 97, "Observações Gerais", "OBSERVACAO");
    caixa(99, 97, "Observações Recebimento", "OBSERVACAO_RECEBIMENTO");
    y += 16;
    if (anexo) {
        // The justification box only when the order has one.
        auto& forma = g.addShape(0, y, 196, 12);
        auto& titulo = rotulo(
            g, 1, y + 0.5, 190,
            QStringLiteral("Justificativa Negociação Acima da Tolerância da Tabela de Preços"));
        auto& memo = g.addDBMemo(1, y + 4.5, 194, 7, QStringLiteral("JUSTIFICATIVA_ACIMA_TABELA"));
        memo.Font.size = 8;
        memo.AutoStretch = false;
        y += 13;
        g.BeforePrint = [this, &forma, &titulo, &memo](Band&, bool&) {
            const bool tem =
                !Q_Relatorio.FieldByName(QStringLiteral("JUSTIFICATIVA_ACIMA_TABELA")).IsNull();
            forma.Visible = titulo.Visible = memo.Visible = tem;
        };
    }
    const std::vector<std::pair<const char*, double>> colunas =
        anexo ? std::vector<std::pair<const char*, double>>{{"Espécie do Gado", 50},
                                                            {"Quantidade", 20},
                                                            {"Média de Peso", 22},
                                                            {"Valor Unitário", 24},
                                                            {"Valor Item", 28},
                                                            {"Valor Tabela", 24},
                                                            {"Tolerância", 22}}
              : std::vector<std::pair<const char*, double>>{
                    {"Espécie do Gado", 60}, {"Quantidade", 22},   {"Média de Peso", 25},
                    {"Valor Pauta", 28},     {"Valor Arroba", 28}, {"Valor Item", 30}};
    double x = 0;
    for (const auto& [t, w] : colunas) {
        auto& l = rotulo(g, x, y, w, QString::fromUtf8(t));
        if (x > 0) l.Alignment = Align::Right;
        x += w + 1;
    }
    g.addLine(0, y + 4.5, 196);
    g.Height = y + 5.5;
}

void DocumentosOrdem::blocoAdiantamentos(Band& b, bool sempre) {
    Report& r = tabela(b, &Q_RelatorioAdiantamento, QStringLiteral("Adiantamentos"),
                       {{"Data", "DATA_PAGAMENTO", 20, {}},
                        {"Tipo", "TIPO", 10, {}},
                        {"Favorecido", "FAVORECIDO", 60, {}},
                        {"Banco", "CODIGO_BANCO", 14, {}},
                        {"Agência", "AGENCIA", 18, {}},
                        {"Conta Corrente", "CONTA_CORRENTE", 30, {}},
                        {"Valor", "VALOR", 30, kMascara}},
                       sempre);
    Band& s = r.addBand(BandType::Summary);
    s.Height = 6;
    if (!sempre)
        s.BeforePrint = [this](Band&, bool& print) { print = !Q_RelatorioAdiantamento.IsEmpty(); };
    s.addLine(150, 0.5, 38);
    rotulo(s, 100, 1, 50, QStringLiteral("Total Adiantamento"));
    auto& t = s.addCalc(158, 1, 30, 4, QStringLiteral("VALOR"), report::CalcKind::Sum, kMascara);
    t.Font.size = 8;
    t.Font.bold = true;
    t.Alignment = Align::Right;
}

Report& DocumentosOrdem::ppReport1() {
    if (m_ordem) return *m_ordem;
    m_ordem = std::make_unique<Report>();
    Report& r = *m_ordem;
    r.Name = QStringLiteral("ppReport1");
    r.setMargins(6.35, 6.35, 6.35, 6.35);
    r.setDataSet(&Q_Relatorio);
    r.PrintIfEmpty = false;
    r.TwoPass = true;
    Band& h = r.addBand(BandType::PageHeader);
    h.Height = 30;
    auto& logo = h.addImage(0, 0, 40, 22);
    rotulo(h, 45, 0, 20, QStringLiteral("Empresa:"));
    campo(h, 66, 0, 130, QStringLiteral("RAZAO_SOCIAL"));
    rotulo(h, 45, 4.5, 20, QStringLiteral("Endereço:"));
    campo(h, 66, 4.5, 130, QStringLiteral("ENDERECOEMPRESA"));
    rotulo(h, 45, 9, 20, QStringLiteral("Município:"));
    campo(h, 66, 9, 130, QStringLiteral("CIDADEEMPRESA"));
    rotulo(h, 45, 13.5, 20, QStringLiteral("Fone/Fax:"));
    campo(h, 66, 13.5, 130, QStringLiteral("FONEFAX"));
    rotulo(h, 45, 18, 20, QStringLiteral("CNPJ / I.E."));
    campo(h, 66, 18, 130, QStringLiteral("CNPJ_INSCRICAO"));
    auto& titulo = h.addLabel(0, 23, 196, 6, QString());
    titulo.Font.size = 13;
    titulo.Font.bold = true;
    titulo.Alignment = Align::Center;
    h.addLine(0, 29.5, 196);
    h.BeforePrint = [this, &titulo](Band&, bool&) {
        titulo.Caption = QStringLiteral("Ordem de Compra ") +
                         Q_Relatorio.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).AsString();
    };
    // The company logo, once per report; a logo that cannot be loaded is left out.
    r.BeforePrint = [&logo](Report&) {
        if (!logo.Picture.isNull()) return;
        try {
            if (auto img = frame::CarregaLogotipoEmpresa()) logo.Picture = *img;
        } catch (...) {
        }
    };
    auto& g = r.addGroup(QStringLiteral("ID_ORDEM_COMPRA_GADO"));
    cabecalhoDoGrupo(g.Header(), false);
    Band& d = r.addBand(BandType::Detail);
    d.Height = 4.5;
    double x = 0;
    for (const auto& [f, w] : std::vector<std::pair<const char*, double>>{{"DESCRICAO_ESPECIE", 60},
                                                                          {"QUANTIDADE", 22},
                                                                          {"PESO_MEDIO", 25},
                                                                          {"VALOR_PAUTA", 28},
                                                                          {"VALOR_ARROBA", 28},
                                                                          {"VALORITEM", 30}}) {
        campo(d, x, 0, w, QString::fromLatin1(f), x > 0 ? kMascara : QString());
        x += w + 1;
    }
    Band& gf = g.Footer();
    gf.Height = 6;
    gf.addLine(0, 0.5, 196);
    rotulo(gf, 0, 1, 40, QStringLiteral("Totais"));
    campo(gf, 61, 1, 22, QStringLiteral("QUANTIDADE_CABECAS"), kMascara).Font.bold = true;
    campo(gf, 166, 1, 30, QStringLiteral("VALOR_TOTAL"), kMascara).Font.bold = true;
    // The advances only for an order that has them.
    blocoAdiantamentos(gf, false);
    Band& s = r.addBand(BandType::Summary);
    s.Height = 14;
    auto& termo = s.addDBMemo(0, 2, 196, 10, QStringLiteral("TERMO_DE_ACEITE"));
    termo.Font.size = 8;
    Band& f = r.addBand(BandType::PageFooter);
    f.Height = 8;
    f.addLine(0, 0.5, 196);
    rotulo(f, 0, 1.5, 50, QStringLiteral("TOLVAREN Software"), false, 7);
    auto& pag = f.addSysVar(70, 1.5, 40, 4, report::SysVarKind::PageNofM);
    pag.Font.size = 7;
    rotulo(f, 120, 1.5, 14, QStringLiteral("Emissão"), false, 7);
    auto& quando = f.addSysVar(134, 1.5, 26, 4, report::SysVarKind::DateTime);
    quando.DisplayFormat = QStringLiteral("dd/mm/yyyy h:nn");
    quando.Font.size = 7;
    campo(f, 162, 1.5, 34, QStringLiteral("USUARIO")).Font.size = 7;
    return r;
}

Report& DocumentosOrdem::ppReportAnexo() {
    if (m_anexo) return *m_anexo;
    m_anexo = std::make_unique<Report>();
    Report& r = *m_anexo;
    r.Name = QStringLiteral("ppReportAnexo");
    r.setMargins(6.35, 6.35, 6.35, 6.35);
    r.setDataSet(&Q_Relatorio);
    r.PrintIfEmpty = false;
    r.TwoPass = true;
    Band& h = r.addBand(BandType::PageHeader);
    h.Height = 12;
    h.addImage(0, 0, 30, 10);
    auto& t = rotulo(h, 35, 2, 70, QStringLiteral("Ordem de Compra Nº"), true, 13);
    t.Height = 6;
    auto& n = h.addText(106, 2, 50, 6, QStringLiteral("ID_ORDEM_COMPRA_GADO"));
    n.Font.size = 13;
    n.Font.bold = true;
    h.addLine(0, 11.5, 196);
    auto& g = r.addGroup(QStringLiteral("ID_ORDEM_COMPRA_GADO"));
    cabecalhoDoGrupo(g.Header(), true);
    Band& d = r.addBand(BandType::Detail);
    d.Height = 4.5;
    double x = 0;
    for (const auto& [f, w] :
         std::vector<std::pair<const char*, double>>{{"DESCRICAO_ESPECIE", 50},
                                                     {"QUANTIDADE", 20},
                                                     {"PESO_MEDIO", 22},
                                                     {"VALOR_ARROBA", 24},
                                                     {"VALORITEM", 28},
                                                     {"VALOR_TABELA_PRECO", 24},
                                                     {"VALOR_TABELA_TOLERANCIA", 22}}) {
        campo(d, x, 0, w, QString::fromLatin1(f), x > 0 ? kMascara : QString());
        x += w + 1;
    }
    Band& gf = g.Footer();
    gf.Height = 6;
    gf.addLine(0, 0.5, 196);
    rotulo(gf, 0, 1, 40, QStringLiteral("Totais"));
    campo(gf, 51, 1, 20, QStringLiteral("QUANTIDADE_CABECAS"), kMascara).Font.bold = true;
    campo(gf, 122, 1, 28, QStringLiteral("VALOR_TOTAL"), kMascara).Font.bold = true;
    blocoAdiantamentos(gf, true);
    Report& neg = tabela(gf, &QNegociacaoEspecie, QString(),
                         {{"Espécie", "ID_ESPECIE_GADO", 20, {}},
                          {"Descrição", "DESCRICAO", 70, {}},
                          {"Valor Tabela", "VALOR_TABELA", 30, kMascara},
                          {"Valor Negociado", "VALOR_NEGOCIADO", 30, kMascara},
                          {"Tolerância", "VALOR_MARGEM_NEGOCIACAO", 30, kMascara}},
                         true);
    // The title says whether the prices hold for a minimum term.
    auto* tituloNeg =
        static_cast<report::Label*>(neg.band(BandType::Title)->elements().front().get());
    neg.band(BandType::Title)->BeforePrint = [this, tituloNeg](Band&, bool&) {
        tituloNeg->Caption =
            QNegociacaoEspecie.IsEmpty()
                ? QStringLiteral("Preços Negociados")
                : QNegociacaoEspecie.FieldByName(QStringLiteral("LABEL_PRECOS_NEGOCIADOS"))
                      .AsString();
    };
    tabela(gf, &Q_Forma_Pagamento, QStringLiteral("Formas de Pagamento"),
           {{"Código", "Código", 16, {}},
            {"Descrição", "Descrição", 60, {}},
            {"Espécie", "ESPECIE_TITULO", 20, {}},
            {"Vencimento Prev.", "Data", 30, {}},
            {"Valor Parcela", "VALOR_PARCELA", 30, kMascara},
            {"Percentual", "Percentual", 25, QStringLiteral("0.00 %")}},
           true);
    Band& f = r.addBand(BandType::PageFooter);
    f.Height = 8;
    f.addLine(0, 0.5, 196);
    rotulo(f, 0, 1.5, 50, QStringLiteral("Tolvaren SOFTWARE"), false, 7);
    auto& pag = f.addSysVar(70, 1.5, 40, 4, report::SysVarKind::PageNofM);
    pag.Font.size = 7;
    auto& quando = f.addSysVar(134, 1.5, 26, 4, report::SysVarKind::DateTime);
    quando.DisplayFormat = QStringLiteral("dd/mm/yyyy h:nn");
    quando.Font.size = 7;
    campo(f, 162, 1.5, 34, QStringLiteral("USUARIO")).Font.size = 7;
    return r;
}

QByteArray DocumentosOrdem::Pdf(Report& r) {
    return r.pdfBytes();
}

}  // namespace korva::orders
