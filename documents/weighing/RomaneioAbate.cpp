// The slaughter romaneio of a lot, layouts I and J (12 characters per inch, 90 columns): the
// heading on every page, one line per carcass in slaughter order and the summary per species,
// classification, destination and weight discount.
#include "documents/weighing/Composicao.h"
#include "documents/weighing/Consulta.h"
#include "documents/weighing/Formato.h"
#include "documents/weighing/RomaneioSql.h"
#include "frame/routines/Rotinas.h"

namespace korva::documents {

namespace {

using textprint::expandido;
using textprint::negrito;
using textprint::TRDprint;

const QString kPeso = QStringLiteral("000.00");

class RomaneioAbate {
  public:
    RomaneioAbate(TRDprint& p, qint64 lote, bool layoutJ) : m_p(p), m_lote(lote), m_j(layoutJ) {}

    // The order matters: the heading prints what leCabecalho stored, the items start below it, and
    // the summary continues from the line where the items stopped.
    void compoe() {
        leCabecalho();
        ImprimeCabecalhoRomaneioAbate();
        ImprimeItensRomaneioAbate();
        ImprimeResumoRomaneioAbate();
    }

  private:
    // Prints on the current line without advancing it, so the cells of a row can be placed one
    // after another. The caller moves m_linha once the row is complete.
    void imp(int coluna, const QString& texto, unsigned fontes = textprint::normal) {
        m_p.ImpF(m_linha, coluna, texto, fontes);
    }
    static constexpr int LimitePaginaRomaneioAbate = kLinhaQuebra;
    // Must agree with the 90 columns that the print job sets for these layouts, and the last cells
    // are clipped to fit it.
    static constexpr int LarguraRomaneioAbate = 90;
    void regra() { imp(1, frame::RepeteCaractere(u'-', LarguraRomaneioAbate)); }
    bool FimPaginaRomaneioAbate() const { return m_linha >= LimitePaginaRomaneioAbate; }
    // Call it only between complete rows. After a break m_linha is 8, the first line under the
    // heading, so the caller simply goes on printing from there.
    void VerificaPaginaRomaneioAbate() {
        if (FimPaginaRomaneioAbate()) {
            m_p.Novapagina();
            ImprimeCabecalhoRomaneioAbate();
        }
    }

    // Read once; each page prints it again. Layout I takes the rancher, the property and its
    // city from the lot's row (the settlement's supplier and property when there are).
    void leCabecalho() {
        Consulta q(sql::kCabecalhoAbate, {{"ID_LOTE_ABATE", m_lote}});
        // Without a row the texts stay empty and the heading still prints its labels.
        if (!q.Vazia()) {
            m_empresa = q.Texto("RAZAO_EMPRESA");
            m_numeroLote = formataNumero(QStringLiteral("00000"), q.Numero("LOTE"));
            m_data = formataData(q.Data("DATA_ABATE"));
            m_impresso = formataData(q.Data("DATA_IMPRESSA"));
            m_pecuarista = q.Texto("PECUARISTA");
            m_usuario = q.Texto("USUARIO");
            m_fazenda = q.Texto("FAZENDA");
            m_cidade = q.Texto("CIDADE");
            m_assessor = q.Texto("ASSESSOR");
            m_contrato = q.Texto("CONTRATO");
        }
        if (!m_j) {
            Consulta l(sql::Q_PesagemCarcaca, {{"ID_LOTE_ABATE", m_lote}});
            m_pecuarista = l.Vazia() ? QString() : l.Texto("Pecuarista");
            m_fazenda = l.Vazia() ? QString() : l.Texto("Propriedade Rural");
            m_cidade = l.Vazia() ? QString() : l.Texto("Cidade");
        }
    }

    void ImprimeCabecalhoRomaneioAbate() {
        m_linha = 1;
        imp(2, m_empresa, expandido);
        m_linha = 2;
        imp(25, QStringLiteral("ROMANEIO DE ABATE"), expandido);
        m_linha = 3;
        imp(1, QStringLiteral("LOTE......:"));
        imp(13, m_numeroLote);
        imp(20, QStringLiteral("DATA:"));
        imp(27, m_data);
        imp(50, QStringLiteral("IMPRESSO EM:"));
        imp(63, m_impresso);
        m_linha = 4;
        imp(1, QStringLiteral("PECUARISTA:"));
        // 36 characters from column 13 end at column 48, clear of the label at column 50. The
        // other clipped texts of the heading keep to their space in the same way.
        imp(13, m_pecuarista.left(36));
        imp(50, QStringLiteral("USUARIO....:"));
        imp(63, m_usuario);
        m_linha = 5;
        imp(1, QStringLiteral("FAZENDA...:"));
        imp(13, m_fazenda.left(36));
        imp(50, QStringLiteral("CIDADE.....:"));
        imp(63, m_cidade.left(24));
        m_linha = 6;
        imp(1, QStringLiteral("COMPRADOR.:"));
        imp(13, m_assessor.left(36));
        imp(50, QStringLiteral("CONTRATO...:"));
        imp(63, m_contrato);
        m_linha = 7;
        regra();
        m_linha = 8;
    }

    void ImprimeItensRomaneioAbate() {
        m_linha = 8;
        if (m_j) {
            // Layout J shows the two sides and their total twice: first the plain weights, then in
            // bold the weights after discount. The columns here must match those used in the row
            // loop below.
            struct {
                int coluna;
                const char* texto;
                unsigned fontes;
            } const titulos[] = {
                {1, "SEQ", 0},           {5, "DESCRICAO", 0},     {15, "BANDA1", 0},
                {22, "BANDA2", 0},       {29, "PESO", 0},         {36, "BANDA1", negrito},
                {43, "BANDA2", negrito}, {50, "PESO", negrito},   {57, "@/CAB", 0},
                {63, "DESTINO", 0},      {73, "CLASSIFICACAO", 0}};
            for (const auto& t : titulos) imp(t.coluna, QString::fromUtf8(t.texto), t.fontes);
        } else {
            struct {
                int coluna;
                const char* texto;
            } const titulos[] = {{1, "SEQ"},           {5, "DESCRICAO"}, {15, "BANDA1"},
                                 {22, "BANDA2"},       {29, "PESO"},     {36, "@/CAB"},
                                 {44, "CLASSIFICACAO"}};
            for (const auto& t : titulos) imp(t.coluna, QString::fromUtf8(t.texto));
        }
        m_linha = 9;
        regra();
        m_linha = 10;
        Consulta q(sql::kItensAbate, {{"ID_LOTE_ABATE", m_lote}});
        for (; !q.Fim(); q.Proxima()) {
            imp(1, formataNumero(QStringLiteral("000"), q.Numero("SEQUENCIA_ABATE")));
            imp(5, q.Texto("ESPECIE").left(10));
            imp(15, formataNumero(kPeso, q.Numero("PESO1")));
            imp(22, formataNumero(kPeso, q.Numero("PESO2")));
            imp(29, formataNumero(kPeso, q.Numero("PESO_TOTAL")));
            if (m_j) {
                imp(36, formataNumero(kPeso, q.Numero("PESO1_DESCONTADO")), negrito);
                imp(43, formataNumero(kPeso, q.Numero("PESO2_DESCONTADO")), negrito);
                imp(50, formataNumero(kPeso, q.Numero("PESO_TOTAL_DESCONTADO")), negrito);
                imp(57, formataNumero(QStringLiteral("00.00"), q.Numero("PESO_ARROBA")));
                imp(63, q.Texto("CLASSIFICACAO").left(9));
                imp(73, q.Texto("FAIXA_PESO").left(17));
            } else {
                imp(36, formataNumero(QStringLiteral("00.00"), q.Numero("PESO_ARROBA")));
                imp(44, q.Texto("FAIXA_PESO").left(17));
            }
            ++m_linha;
            VerificaPaginaRomaneioAbate();
        }
        regra();
        ++m_linha;
    }

    // Kilograms in arrobas to the cent the "00.00" cells print: dividing straight to two
    // places rounds as the pattern would, and holds any weight the columns can store.
    static db::Decimal arrobas(const std::optional<db::Decimal>& kg) {
        // One arroba is 15 kg, so 100 kg gives 6.67. A missing weight counts as zero and prints as
        // such.
        return kg.value_or(db::Decimal()).divided(15, 2, db::Rounding::HalfUp);
    }

    void ImprimeResumoRomaneioAbate() {
        // Checked before the blank line and the titles, so a summary that would begin at the page
        // limit starts on a fresh page.
        VerificaPaginaRomaneioAbate();
        ++m_linha;
        imp(36, QStringLiteral("RESUMO DO ROMANEIO"), negrito);
        ++m_linha;
        if (m_j) {
            struct {
                int coluna;
                const char* texto;
            } const titulos[] = {{1, "ESPECIE"},       {9, "DESTINO"},     {19, "CLASSIFICACAO"},
                                 {37, "CBCS"},         {42, "PESO BRUTO"}, {54, "QUEBRA"},
                                 {62, "PESO LIQUIDO"}, {76, "MED. KG"},    {84, "MED. @"}};
            for (const auto& t : titulos) imp(t.coluna, QString::fromUtf8(t.texto));
        } else {
            struct {
                int coluna;
                const char* texto;
            } const titulos[] = {
                {1, "ESPECIE"}, {9, "CLASSIFICACAO"}, {27, "CBCS"},  {32, "PESO BRUTO"},
                {46, "@"},      {54, "MED. KG"},      {62, "MED. @"}};
            for (const auto& t : titulos) imp(t.coluna, QString::fromUtf8(t.texto));
        }
        ++m_linha;
        Consulta q(sql::kResumoAbate, {{"ID_LOTE_ABATE", m_lote}});
        for (; !q.Fim(); q.Proxima()) {
            // Here the check comes before the row, unlike in the items, so a break happens only
            // when there is another row to print.
            VerificaPaginaRomaneioAbate();
            imp(1, q.Texto("ESPECIE").left(8));
            if (m_j) {
                imp(9, q.Texto("DESTINO").left(9));
                imp(19, q.Texto("CLASSIFICACAO").left(17));
                imp(37, formataNumero(QStringLiteral("0000"), q.Numero("QTDE_CABECAS")));
                imp(42, formataNumero(QStringLiteral("0000.00"), q.Numero("PESO_BRUTO")));
                imp(54, formataNumero(kPeso, q.Numero("QUEBRA_PESO")));
                imp(62, formataNumero(QStringLiteral("0000.00"), q.Numero("PESO_LIQUIDO")));
                imp(76, formataNumero(kPeso, q.Numero("MEDIA_KG")));
                imp(84, formataNumero(QStringLiteral("00.00"), q.Numero("MEDIA_KG_ARROBA")));
            } else {
                imp(9, q.Texto("CLASSIFICACAO").left(17));
                imp(27, formataNumero(QStringLiteral("0000"), q.Numero("QTDE_CABECAS")));
                imp(32, formataNumero(QStringLiteral("0000.00"), q.Numero("PESO_BRUTO")));
                imp(46, formataNumero(QStringLiteral("00.00"), arrobas(q.Numero("PESO_BRUTO"))));
                imp(54, formataNumero(kPeso, q.Numero("MEDIA_KG")));
                imp(62, formataNumero(QStringLiteral("00.00"), q.Numero("MEDIA_KG_ARROBA")));
            }
            ++m_linha;
        }
        regra();
        ++m_linha;
        // The total line may be the one that no longer fits; it then prints under a new heading,
        // with the rule left on the previous page.
        VerificaPaginaRomaneioAbate();
        // Every row carries the totals; without rows they are zero.
        q.Primeira();
        // The row loop leaves the query past its last row, so it is moved back to the first before
        // the totals are read. The empty case is tested on every call, as there is then no row to
        // read from.
        const auto total = [&](const char* coluna) {
            return q.Vazia() ? db::Decimal() : q.Numero0(coluna);
        };
        if (m_j) {
            imp(19, QStringLiteral("TOTAL:"), negrito);
            imp(37, formataNumero(QStringLiteral("0000"), total("QTDE_CABECAS_TOTAL")));
            imp(42, formataNumero(QStringLiteral("0000.00"), total("PESO_BRUTO_TOTAL")));
            imp(54, formataNumero(kPeso, total("QUEBRA_PESO_TOTAL")));
            imp(62, formataNumero(QStringLiteral("0000.00"), total("PESO_LIQUIDO_TOTAL")));
            // Layout J prints no total under MED. @, so this is the last cell of its line.
            imp(76, formataNumero(kPeso, total("MEDIA_KG_TOTAL")));
        } else {
            imp(9, QStringLiteral("TOTAL:"), negrito);
            imp(27, formataNumero(QStringLiteral("0000"), total("QTDE_CABECAS_TOTAL")));
            imp(32, formataNumero(QStringLiteral("0000.00"), total("PESO_BRUTO_TOTAL")));
            // Converted from the total weight, not added up from the rows, so rounding can make
            // them differ by a cent: two rows of 100 kg print 6.67 each, but their total of 200 kg
            // prints 13.33.
            imp(46, formataNumero(QStringLiteral("00.00"), arrobas(total("PESO_BRUTO_TOTAL"))));
            imp(54, formataNumero(kPeso, total("MEDIA_KG_TOTAL")));
            imp(62, formataNumero(QStringLiteral("00.00"), arrobas(total("MEDIA_KG_TOTAL"))));
        }
    }

    // Borrowed from the caller, which opens and closes the job; this class only places text and
    // starts pages.
    TRDprint& m_p;
    const qint64 m_lote;
    const bool m_j;
    // Kept already formatted, so reprinting the heading on a later page needs no further query.
    QString m_empresa, m_numeroLote, m_data, m_impresso, m_pecuarista, m_usuario, m_fazenda,
        m_cidade, m_assessor, m_contrato;
    // The line being printed, counted from 1 and shared by the methods above. Each one leaves it
    // on the next free line, except the totals, which end the list.
    int m_linha = 1;
};

}  // namespace

// The job must already be open on p. The composer lives only for this call, and an error from a
// query or the printer passes through to executaTrabalho, which discards the job.
void compoeRomaneioAbate(TRDprint& p, qint64 idLoteAbate, bool layoutJ) {
    RomaneioAbate(p, idLoteAbate, layoutJ).compoe();
}

}  // namespace korva::documents
