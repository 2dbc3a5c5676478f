// The default weighing list and its kin (layouts K and L, the e-mail form): the header, the
// weighing lines (one carcass a line, or two in the compact form), the end of the list, the
// blocks per species and the summary, with the plain page break (line 1 of a new page stays
// blank, no header is repeated).
#include "documents/weighing/Composicao.h"
#include "documents/weighing/Consulta.h"
#include "documents/weighing/Formato.h"
#include "documents/weighing/RomaneioSql.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_KORVA.h"

#include <vector>

namespace korva::documents {

namespace {

using db::Decimal;
using textprint::TRDprint;

const QString kNumero0 = QStringLiteral("0");
const QString kSeq = QStringLiteral("0000");
const QString kPeso = QStringLiteral("000.00");
const QString kSemGrupos = QStringLiteral("########0.00");
const QString kComGrupos = QStringLiteral("#,##0.00");

QString traco(int n) {
    return frame::RepeteCaractere(u'-', n);
}

class Lista {
  public:
    Lista(TRDprint& p, const ContextoRomaneio& c, FormaLista forma)
        : m_p(p), m_c(c), m_forma(forma), m_lote(c.IdLoteAbate) {}

    void compoe() {
        m_layout =
            m_forma == FormaLista::L
                ? QString()
                : frame::BuscaConfiguracao(QStringLiteral("layout_pesagem_carcaca")).toString();
        titulo();
        cabecalho();
        pesagens();
        if (m_forma == FormaLista::L) {
            fimListaL();
            for (const auto& [especie, descricao] : especies()) blocoEspecieL(especie, descricao);
        } else {
            fimLista();
            if (m_layout == u"LAYOUT_D") {
                tabelaCombinada();
            } else {
                const bool reduzido = m_layout == u"LAYOUT_B";
                Consulta blocos(sql::kBlocosEspecie, faixa(0));
                while (!blocos.Fim()) blocoEspecie(blocos, reduzido);
            }
        }
        resumo();
    }

  private:
    // --- the page --------------------------------------------------------------------------
    void imp(int coluna, const QString& texto) { m_p.Imp(m_linha, coluna, texto); }
    void avanca(int n = 1) { m_linha += n; }
    // The plain page break of the list (layout K's QuebraPaginaLayoutK, the e-mail form's
    // QuebraPaginaRomaneioEmail): at line 64 a new page, line 1 left blank, no header again.
    void QuebraPaginaRomaneio() {
        if (m_linha >= kLinhaQuebra) {
            m_p.Novapagina();
            m_linha = 2;
        }
    }
    QString separador() const { return traco(m_layout == u"LAYOUT_D" ? 80 : 74); }
    bool email() const { return m_forma == FormaLista::Email; }
    bool compacto() const { return m_forma != FormaLista::L && m_layout == u"LAYOUT_A"; }
    // Weights of the totals: digit groups only in the default list's full blocks.
    const QString& pesoTotais() const {
        return m_forma == FormaLista::Padrao ? kComGrupos : kSemGrupos;
    }
    // Counts of halves print with a decimal; the e-mail form counts whole carcasses.
    QString contagem(const QString& padraoMeias) const {
        return email() ? padraoMeias.left(padraoMeias.indexOf(u'.')) : padraoMeias;
    }
    // A total statement of the list; the e-mail form runs the same ones, counting whole
    // carcasses (MEIAS 0). PreparaTotalizacaoEmail's Total_Final, Qtde_Cabecas, Media and
    // Media_Arroba are Q_Totalizacao's "Total Final", "Qtde Cabeças", "Média" and
    // "Média Arroba", read under those names in both forms.
    const char* total(const char* lista, const char* formaEmail) const {
        return email() ? formaEmail : lista;
    }
    Consulta::Parametros faixa(qint64 especie) const {
        return {{"ID_LOTE_ABATE", m_lote},
                {"ID_ESPECIE_GADO", especie},
                {"PRIMEIRA_CABECA", m_primeira},
                {"ULTIMA_CABECA", m_ultima},
                {"MEIAS", email() ? 0 : 1}};
    }

    // --- header ----------------------------------------------------------------------------
    void titulo() {
        Consulta empresa(sql::kNomeEmpresa, {{"CODIGO_EMPRESA", m_c.CodigoEmpresa}});
        const QString nome = empresa.Vazia() ? QString() : empresa.Texto("razao_social");
        if (m_forma == FormaLista::L || m_layout == u"LAYOUT_A") {
            m_p.Imp(1, 1, frame::Centraliza(nome, 80));
            m_linha = 2;
        }
    }

    struct Cabecalho {
        QString pecuarista, fazenda, cidade, uf, quantidade, especie, destino, observacoes;
        QString lote, sequencia, contrato, data, hora;
    };

    // The date and time of the lot's start; without a start, the slaughter date and "00:00"
    // (layout K prints them blank).
    static void inicio(Cabecalho& h, const QString& data, const QString& hora,
                       const std::optional<QDate>& abate, bool substitui) {
        h.data = data.trimmed().isEmpty() ? (substitui ? formataData(abate) : QString()) : data;
        h.hora =
            hora.trimmed().isEmpty() ? (substitui ? QStringLiteral("00:00") : QString()) : hora;
    }

    // The header row: the default list's own query, or the lot's row Q_PesagemCarcaca
    // (AbreCabecalhoEmail in the e-mail form).
    Cabecalho leCabecalho() {
        Cabecalho h;
        if (m_forma == FormaLista::Padrao) {
            Consulta q(sql::kCabecalhoPadrao, {{"ID_LOTE_ABATE", m_lote}});
            if (q.Vazia()) return h;
            h = {q.Texto("pecuarista"),
                 q.Texto("fazenda"),
                 q.Texto("cidade"),
                 q.Texto("UF"),
                 q.Texto("qtd_cabecas"),
                 q.Texto("especie"),
                 q.Texto("descricao_destino"),
                 q.Texto("observacoes"),
                 q.Texto("lote"),
                 q.Texto("sequencia"),
                 q.Texto("contrato"),
                 {},
                 {}};
            inicio(h, q.Texto("data_inicio"), q.Texto("hora_inicio"), q.Data("data_abate"), true);
            return h;
        }
        Consulta q(sql::Q_PesagemCarcaca, {{"ID_LOTE_ABATE", m_lote}});
        if (q.Vazia()) return h;
        h = {q.Texto("Pecuarista"),
             q.Texto("Propriedade Rural"),
             q.Texto("Cidade"),
             q.Texto("UF"),
             q.Texto("Cabeças"),
             q.Texto("Espécie"),
             q.Texto("DESCRICAO_DESTINO"),
             q.Texto("OBSERVACOES"),
             q.Texto("NUMERO_LOTE"),
             {},
             q.Texto("Ordem Compra"),
             {},
             {}};
        inicio(h, q.Texto("DATA_INICIO"), q.Texto("HORA_INICIO"), q.Data("DATA_ABATE"),
               m_forma != FormaLista::K);
        return h;
    }

    // The header lines from H (the line after the title, or line 2): the label at column 1,
    // the value at 14, the further labels and values where each form puts them.
    struct LinhaCabecalho {
        const char* rotulo;
        QString valor;
        std::vector<std::pair<int, QString>> outros;
    };

    std::vector<LinhaCabecalho> linhasCabecalho(const Cabecalho& h) const {
        const auto t = [](const char* s) { return QString::fromUtf8(s); };
        if (m_forma == FormaLista::Padrao)
            return {{"PECUARISTA:", h.pecuarista, {{65, t("LOTE:")}, {70, h.lote}}},
                    {"PROPRIEDADE:", h.fazenda, {{60, t("SEQUENCIA:")}, {70, h.sequencia}}},
                    {"CIDADE:", h.cidade, {{65, t("OC:")}, {70, h.contrato}}},
                    {"QUANTIDADE:", h.quantidade, {{65, t("UF:")}, {70, h.uf}}},
                    {"ESPECIE:", h.especie, {{65, t("DATA:")}, {70, h.data}}},
                    {"DESTINO:", h.destino, {{65, t("HORA:")}, {70, h.hora}}}};
        std::vector<LinhaCabecalho> linhas = {
            {"PECUARISTA:", h.pecuarista, {{65, t("LOTE:")}, {70, h.lote}}},
            {"PROPRIEDADE:", h.fazenda, {{65, t("OC:")}, {70, h.contrato}}},
            {"CIDADE:", h.cidade, {{65, t("UF:")}, {70, h.uf}}},
            {"QUANTIDADE:",
             h.quantidade,
             {{35, t("DATA:")}, {41, h.data}, {65, t("HORA:")}, {70, h.hora}}},
            {"ESPECIE:", h.especie, {}}};
        if (m_forma != FormaLista::K) linhas.push_back({"DESTINO:", h.destino, {}});
        return linhas;
    }

    void cabecalho() {
        const Cabecalho h = leCabecalho();
        avanca();
        for (const LinhaCabecalho& l : linhasCabecalho(h)) {
            imp(1, QString::fromUtf8(l.rotulo));
            // A value as long as it likes only where no label follows it on the line.
            int seguinte = 0;
            for (const auto& [coluna, texto] : l.outros)
                if (!seguinte || coluna < seguinte) seguinte = coluna;
            imp(14, seguinte ? ateColuna(l.valor, 14, seguinte) : l.valor);
            for (const auto& [coluna, texto] : l.outros) imp(coluna, texto);
            avanca();
        }
        observacoes(h.observacoes);
        // The separator under the observations (layout L, which reads no layout_pesagem_carcaca,
        // always has the dash line of 74).
        avanca();
        imp(1, separador());
        avanca();
    }

    // Up to 75 characters on the line; a longer text goes on at column 14 of the next line
    // (at most 150 more), which then becomes the current line.
    void observacoes(const QString& texto) {
        imp(1, QStringLiteral("OBS:"));
        if (texto.size() <= 75) {
            imp(14, texto);
            return;
        }
        imp(14, texto.left(75));
        avanca();
        imp(14, texto.mid(75, 150));
    }

    // --- weighing lines --------------------------------------------------------------------
    // The weighings Q_Principal (AbrePesagensEmail in the e-mail form: complete ones only).
    void pesagens() {
        Consulta q(sql::Q_Principal, {{"ID_LOTE_ABATE", m_lote}, {"COMPLETAS", email() ? 1 : 0}});
        qint64 primeira = 0, ultima = 0;
        for (; !q.Fim(); q.Proxima()) {
            if (!primeira) primeira = q.Inteiro("id_carcaca_pesagem");
            ultima = q.Inteiro("id_carcaca_pesagem");
        }
        // The e-mail form always lists the whole lot; the print lists take the caller's range.
        if (!email() && m_c.PrimeiraCabeca) primeira = m_c.PrimeiraCabeca;
        if (!email() && m_c.UltimaCabeca) ultima = m_c.UltimaCabeca;
        if (primeira || ultima) {  // a lot without weighings has no range: no weighing counts
            m_primeira = primeira;
            m_ultima = ultima;
        }
        if (m_forma == FormaLista::L) colunasL();
        for (q.Primeira(); !q.Fim(); q.Proxima()) {
            QuebraPaginaRomaneio();
            if (m_forma == FormaLista::L)
                linhaL(q);
            else if (compacto())
                meiaLinha(q);
            else
                linhaCheia(q);
        }
    }
    bool unica(const Consulta& q) const { return q.Texto("PESAGEM_UNICA") == u"U"; }
    QString sigla(const Consulta& q) const {
        const QString s = q.Texto("sigla_tipificacao");
        return s == u"N" ? QString() : s;
    }

    void linhaCheia(const Consulta& q) {
        if (unica(q)) {
            imp(1, formataNumero(kSeq, Decimal(++m_unicas)));
        } else {
            imp(1, formataNumero(kSeq, q.Numero("Número Carcaça1")));
            imp(32, formataNumero(kSeq, q.Numero("Número Carcaça2")));
            imp(40, formataNumero(kPeso, q.Numero("Peso2")));
        }
        imp(9, formataNumero(kPeso, q.Numero("Peso")));
        imp(47, QStringLiteral("="));
        imp(49, formataNumero(kPeso, q.Numero("Total")));
        imp(58, q.Texto("Espécie").left(10));
        if (m_forma == FormaLista::Padrao) {
            imp(68, sigla(q).left(10));
            imp(71, formataNumero(kSeq, q.Numero("SEQUENCIA_ABATE_REGISTRO")));
        } else {
            imp(69, sigla(q).left(10));
        }
        avanca();
    }

    void meiaLinha(const Consulta& q) {
        const int o = m_deslocamento;
        if (unica(q)) {
            imp(o + 1, formataNumero(kSeq, Decimal(++m_unicas)));
        } else {
            imp(o + 1, formataNumero(kSeq, q.Numero("Número Carcaça1")));
            imp(o + 13, formataNumero(kSeq, q.Numero("Número Carcaça2")));
            imp(o + 18, formataNumero(kPeso, q.Numero("Peso2")));
        }
        imp(o + 6, formataNumero(kPeso, q.Numero("Peso")));
        imp(o + 25, QStringLiteral("="));
        imp(o + 27, formataNumero(kPeso, q.Numero("Total")));
        imp(o + 34, q.Texto("Espécie").left(2));
        imp(o + 37, sigla(q));
        if (m_meia) {
            m_deslocamento = 0;
            m_meia = false;
            avanca();
        } else {
            m_deslocamento = 39;
            m_meia = true;
        }
    }

    void colunasL() {
        struct {
            int coluna;
            const char* texto;
        } const titulos[] = {{1, "Seq."},    {7, "Especie"},    {20, "Banda A"},
                             {29, "Peso A"}, {38, "Banda B"},   {46, "Peso B"},
                             {53, "="},      {56, "Total(KG)"}, {68, "Peso @"}};
        for (const auto& t : titulos) imp(t.coluna, QString::fromUtf8(t.texto));
        avanca();
        imp(1, traco(74));
        avanca();
    }

    void linhaL(const Consulta& q) {
        if (unica(q)) {
            imp(1, formataNumero(kSeq, Decimal(++m_unicas)));
            imp(6, formataNumero(kPeso, q.Numero("Peso")));
        } else {
            imp(1, frame::CompletaEspacos(formataNumero(kNumero0, q.Numero("Item")), 5));
            imp(7, q.Texto("Espécie").left(10));
            imp(20, formataNumero(kSeq, q.Numero("Número Carcaça1")));
            imp(29, formataNumero(kPeso, q.Numero("Peso")));
            imp(38, formataNumero(kSeq, q.Numero("Número Carcaça2")));
            imp(46, formataNumero(kPeso, q.Numero("Peso2")));
        }
        imp(53, QStringLiteral("="));
        imp(56, formataNumero(kPeso, q.Numero("Total")));
        imp(68, formataNumero(QStringLiteral("00.00"), q.Numero("Peso@")) + QStringLiteral(" @"));
        avanca();
    }

    // --- end of the list -------------------------------------------------------------------
    void fimLista() {
        if (m_meia) avanca();
        QuebraPaginaRomaneio();
        imp(1, separador());
        if (m_layout == u"LAYOUT_B" || m_layout == u"LAYOUT_C" || m_layout == u"LAYOUT_D") {
            avanca();
            Consulta t(total(sql::Q_Totalizacao, sql::PreparaTotalizacaoEmail), faixa(0));
            const Decimal pecas = t.Numero0("QTDE_CABECAS_ITENS") * Decimal(2);
            const QString rotulo =
                QStringLiteral("Total Pecas: ") + formataNumero(contagem("00000.0"), pecas);
            imp(1, rotulo);
            // The weight's cell ends at column 34 and starts after the count.
            const QString peso = formataNumero(kSemGrupos, t.Numero("TOTAL_FINAL_ITENS"));
            imp(colunaDireita(peso, 34, int(rotulo.size()) + 2), peso + QStringLiteral("  Kg"));
            imp(42, QStringLiteral("Media Arroba: ") +
                        direita(formataNumero(kSemGrupos, t.Numero("MEDIA_ARROBA_ITEM")), 8));
        }
        tituloGeral();
    }

    void fimListaL() {
        QuebraPaginaRomaneio();
        imp(1, traco(74));
        avanca();
        QuebraPaginaRomaneio();
        avanca();
        imp(1, frame::Centraliza(QStringLiteral("TOTAL GERAL"), 80));
        avanca();
        QuebraPaginaRomaneio();
    }

    void tituloGeral() {
        avanca();
        QuebraPaginaRomaneio();
        avanca();
        imp(1, frame::Centraliza(QStringLiteral("TOTAL GERAL"), 80));
        avanca();
        QuebraPaginaRomaneio();
    }

    // --- blocks per species ----------------------------------------------------------------
    std::vector<std::pair<qint64, QString>> especies() {
        std::vector<std::pair<qint64, QString>> out;
        Consulta q(total(sql::Q_TotalEspecie, sql::PreparaTotalEspecieEmail), faixa(0));
        for (; !q.Fim(); q.Proxima())
            out.emplace_back(q.Inteiro("id_especie_gado"), q.Texto("DESCRICAO"));
        return out;
    }

    void tituloEspecie(const QString& descricao) {
        avanca(2);
        QuebraPaginaRomaneio();
        imp(1, descricao);
        avanca();
        imp(1, traco(74));
        avanca();
        QuebraPaginaRomaneio();
    }

    void linhaAnimais(const Consulta& t, const QString& padraoTotal) {
        imp(1, QStringLiteral("QUANT. DE ANIMAIS:"));
        imp(20, direita(formataNumero(contagem("00000.0"), t.Numero("Qtde Cabeças")), 7));
        imp(29, QStringLiteral("TOTAL:"));
        imp(35, direita(formataNumero(padraoTotal, t.Numero("Total Final")), 10));
        imp(47, QStringLiteral("Kg"));
        imp(51, QStringLiteral("MEDIA:"));
        imp(57, direita(formataNumero(kSemGrupos, t.Numero("Média")), 10));
        imp(69, QStringLiteral("Kg"));
    }

    // A heading of cells at column 1, its dash line and the check after each.
    void cabecalhoTabela(const QString& titulo, int traco_ = 74) {
        imp(1, titulo);
        avanca();
        QuebraPaginaRomaneio();
        imp(1, traco(traco_));
        avanca();
        QuebraPaginaRomaneio();
    }

    // One species' blocks from the rows of kBlocosEspecie, from its totals row on; the rows are
    // left at the next species'.
    void blocoEspecie(Consulta& b, bool reduzido) {
        const qint64 especie = b.Inteiro("ESPECIE");
        const auto noBloco = [&](int bloco) {
            return !b.Fim() && b.Inteiro("ESPECIE") == especie && b.Inteiro("BLOCO") == bloco;
        };
        if (!noBloco(0)) {  // a species' rows always start at its totals
            b.Proxima();
            return;
        }
        tituloEspecie(b.Texto("ESPECIE_DESCRICAO"));
        linhaAnimais(b, reduzido ? kSemGrupos : pesoTotais());
        avanca(2);
        QuebraPaginaRomaneio();
        b.Proxima();

        // Classifications count weighings; layout K's reduced block and the e-mail form as
        // whole numbers.
        const QString qtdClassif = email() || (reduzido && m_forma == FormaLista::K)
                                       ? QStringLiteral("0000")
                                       : QStringLiteral("0000.0");
        if (noBloco(1)) {
            if (reduzido)
                cabecalhoTabela(esquerda(QStringLiteral("CLASSIFICACAO"), 15) +
                                direita(QStringLiteral("QTD."), 12) +
                                direita(QStringLiteral("PESO"), 18) +
                                direita(QStringLiteral("MEDIA"), 21));
            else
                cabecalhoTabela(titulosQuatro(QStringLiteral("CLASSIFICACAO")));
            for (; noBloco(1); b.Proxima()) {
                imp(1, esquerda(b.Texto("DESCRICAO"), 15));
                if (reduzido) {
                    imp(16, direita(formataNumero(qtdClassif, b.Numero("Quantidade")), 12));
                    imp(28, direita(formataNumero(kSemGrupos, b.Numero("Peso")), 18));
                    imp(46, direita(formataNumero(kSemGrupos, b.Numero("Média")), 21));
                } else {
                    linhaQuatro(b, qtdClassif);
                }
                avanca();
                QuebraPaginaRomaneio();
            }
        }

        avanca();
        QuebraPaginaRomaneio();
        if (reduzido)
            cabecalhoTabela(esquerda(QStringLiteral("TIPIFICACAO"), 15) +
                            direita(QStringLiteral("QTD."), 12) +
                            direita(QStringLiteral("PESO"), 18));
        else
            cabecalhoTabela(esquerda(QStringLiteral("TIPIFICACAO"), 15) +
                            direita(QStringLiteral("QTD."), 8) +
                            direita(QStringLiteral("PESO"), 15));
        for (; noBloco(2); b.Proxima()) {
            imp(1, esquerda(b.Texto("DESCRICAO"), 15));
            if (reduzido) {
                imp(16, direita(formataNumero(contagem("0000.0"), b.Numero("Quantidade")), 12));
                imp(28, direita(formataNumero(kSemGrupos, b.Numero("Peso")), 18));
            } else {
                imp(16, direita(formataNumero(contagem("0000.0"), b.Numero("Quantidade")), 8));
                imp(24, direita(formataNumero(pesoTotais(), b.Numero("Peso")), 15));
            }
            avanca();
            QuebraPaginaRomaneio();
        }
        if (reduzido) {
            while (noBloco(3)) b.Proxima();
            return;
        }

        avanca();
        QuebraPaginaRomaneio();
        cabecalhoTabela(titulosQuatro(QStringLiteral("QUALIDADE")));
        for (; noBloco(3); b.Proxima()) {
            imp(1, esquerda(b.Texto("DESCRICAO"), 15));
            linhaQuatro(b, contagem("0000.0"));
            avanca();
            QuebraPaginaRomaneio();
        }
    }

    static QString titulosQuatro(const QString& primeiro) {
        return esquerda(primeiro, 15) + direita(QStringLiteral("QTD."), 8) +
               direita(QStringLiteral("PESO"), 15) + direita(QStringLiteral("MEDIA"), 15);
    }
    void linhaQuatro(const Consulta& q, const QString& padraoQtd) {
        imp(16, direita(formataNumero(padraoQtd, q.Numero("Quantidade")), 8));
        imp(24, direita(formataNumero(pesoTotais(), q.Numero("Peso")), 15));
        imp(39, direita(formataNumero(kSemGrupos, q.Numero("Média")), 15));
    }

    void tabelaCombinada() {
        avanca();
        imp(1, esquerda(QStringLiteral("ESPECIE"), 15) +
                   esquerda(QStringLiteral("CLASSIFICACAO"), 15) +
                   esquerda(QStringLiteral("TIPIFICACAO"), 12) +
                   esquerda(QStringLiteral("QUALIDADE"), 10) + direita(QStringLiteral("QTD."), 6) +
                   direita(QStringLiteral("PESO"), 10) + direita(QStringLiteral("MEDIA"), 10));
        avanca();
        QuebraPaginaRomaneio();
        imp(1, traco(80));
        avanca();
        QuebraPaginaRomaneio();
        Consulta q(total(sql::Q_TotalLayout_D, sql::PreparaTotalLayoutDEmail), faixa(0));
        for (; !q.Fim(); q.Proxima()) {
            imp(1, esquerda(q.Texto("Espécie"), 15));
            imp(16, esquerda(q.Texto("Classificação"), 15));
            imp(31, esquerda(q.Texto("Tipificação"), 12));
            imp(43, esquerda(q.Texto("Qualidade"), 10));
            imp(53, direita(formataNumero(contagem("0000.0"), q.Numero("Quantidade")), 6));
            imp(59, direita(formataNumero(kSemGrupos, q.Numero("Peso")), 10));
            imp(69, direita(formataNumero(kSemGrupos, q.Numero("Média")), 10));
            avanca();
            QuebraPaginaRomaneio();
        }
    }

    void blocoEspecieL(qint64 especie, const QString& descricao) {
        Consulta t(total(sql::Q_Totalizacao, sql::PreparaTotalizacaoEmail), faixa(especie));
        tituloEspecie(descricao);
        linhaAnimais(t, kSemGrupos);
        avanca();
        // The values' cells end at columns 44 and 72, after their labels.
        imp(29, QStringLiteral("TOTAL@:"));
        const QString arrobas = formataNumero(kSemGrupos, t.Numero("TOTAL@"));
        imp(colunaDireita(arrobas, 44, 36), arrobas);
        imp(47, QStringLiteral("@"));
        imp(51, QStringLiteral("MÉDIA POR CAB.:"));
        const QString media = formataNumero(kSemGrupos, t.Numero("Média Arroba")) + u'@';
        imp(colunaDireita(media, 72, 66), media);
        avanca(2);
        QuebraPaginaRomaneio();

        Consulta cl(sql::kClassificacaoValorArroba, faixa(especie));
        if (!cl.Vazia()) {
            cabecalhoTabela(
                esquerda(QStringLiteral("CLASSIFICACAO"), 15) + direita(QStringLiteral("QTD."), 8) +
                direita(QStringLiteral("PESO"), 12) + direita(QStringLiteral("MEDIA"), 12) +
                direita(QStringLiteral("MEDIA@"), 12) + direita(QStringLiteral("VALOR@"), 12));
            for (; !cl.Fim(); cl.Proxima()) {
                imp(1, esquerda(cl.Texto("DESCRICAO"), 15));
                imp(16, direita(formataNumero(QStringLiteral("0000"), cl.Numero("Quantidade")), 8));
                imp(24, direita(formataNumero(kSemGrupos, cl.Numero("Peso")), 12));
                imp(36, direita(formataNumero(kSemGrupos, cl.Numero("Média")), 12));
                imp(48, direita(formataNumero(kSemGrupos, cl.Numero("Média@")), 12));
                imp(60, direita(formataNumero(kSemGrupos, cl.Numero("Valor@")), 12));
                avanca();
                QuebraPaginaRomaneio();
            }
        }

        avanca();
        QuebraPaginaRomaneio();
        Consulta tp(total(sql::Q_TotalTipificacao, sql::PreparaTotalTipificacaoEmail),
                    faixa(especie));
        cabecalhoTabela(esquerda(QStringLiteral("TIPIFICACAO"), 15) +
                        direita(QStringLiteral("QTD."), 8) + direita(QStringLiteral("PESO"), 15));
        for (; !tp.Fim(); tp.Proxima()) {
            imp(1, esquerda(tp.Texto("DESCRICAO"), 15));
            imp(16, direita(formataNumero(QStringLiteral("0000.0"), tp.Numero("Quantidade")), 8));
            imp(24, direita(formataNumero(kSemGrupos, tp.Numero("Peso")), 15));
            avanca();
            QuebraPaginaRomaneio();
        }

        avanca();
        QuebraPaginaRomaneio();
        Consulta ql(total(sql::Q_TotalQualidade, sql::PreparaTotalQualidadeEmail), faixa(especie));
        cabecalhoTabela(titulosQuatro(QStringLiteral("QUALIDADE")));
        for (; !ql.Fim(); ql.Proxima()) {
            imp(1, esquerda(ql.Texto("DESCRICAO"), 15));
            linhaQuatro(ql, QStringLiteral("0000.0"));
            avanca();
            QuebraPaginaRomaneio();
        }
    }

    // --- summary ---------------------------------------------------------------------------
    void resumo() {
        avanca(2);
        QuebraPaginaRomaneio();
        Consulta n(sql::kQuantidadeEspecies, faixa(0));
        if (n.Inteiro("quantidade") <= 0) return;
        Consulta t(total(sql::Q_Totalizacao, sql::PreparaTotalizacaoEmail), faixa(0));
        imp(1, QStringLiteral("RESUMO"));
        avanca();
        QuebraPaginaRomaneio();
        imp(1, separador());
        avanca();
        QuebraPaginaRomaneio();
        linhaAnimais(t, pesoTotais());
    }

    TRDprint& m_p;
    const ContextoRomaneio& m_c;
    const FormaLista m_forma;
    const qint64 m_lote;
    QString m_layout;
    int m_linha = 1;
    int m_deslocamento = 0;
    bool m_meia = false;
    int m_unicas = 0;
    QVariant m_primeira, m_ultima;  // null until the list has weighings
};

}  // namespace

void compoeLista(TRDprint& p, const ContextoRomaneio& c, FormaLista forma) {
    Lista(p, c, forma).compoe();
}

}  // namespace korva::documents
