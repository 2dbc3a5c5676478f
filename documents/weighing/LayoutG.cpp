// Layout G: the compact weighing report of a lot on 80 columns. The header, the weighings in
// two condensed columns a page sorted by quality and condemnation, and the summary of the
// regular and the condemned carcasses; a new page repeats the header.
#include "documents/weighing/Composicao.h"
#include "documents/weighing/Consulta.h"
#include "documents/weighing/Formato.h"
#include "documents/weighing/RomaneioSql.h"
#include "frame/routines/Rotinas.h"

namespace korva::documents {

// Also the e-mail form's IndiceTrocaColunaLayoutGEmail.
int IndiceTrocaColunaLayoutG(int totalLinhas) {
    constexpr int kPorPagina = 112;
    if (totalLinhas <= 0) return 0;
    const int paginas = totalLinhas / kPorPagina + (totalLinhas % kPorPagina > 0 ? 1 : 0);
    const int resto = totalLinhas - (paginas - 1) * kPorPagina;
    return totalLinhas - resto / 2;
}

namespace {

using textprint::comp17;
using textprint::expandido;
using textprint::TRDprint;

QString regra(QChar c, int n) {
    return frame::RepeteCaractere(c, n);
}

class LayoutG {
  public:
    LayoutG(TRDprint& p, qint64 lote, bool email) : m_p(p), m_lote(lote), m_email(email) {}

    void compoe() {
        leCabecalho();
        ImprimeCabecalhoLayoutG();
        ImprimePesagensLayoutG();
        ImprimeResumoLayoutG();
    }

  private:
    // The steps are the print's and, with m_email, the e-mail form's (ImprimeCabecalhoLayoutGEmail,
    // ImprimePesagensLayoutGEmail, ImprimeResumoLayoutGEmail, QuebraPaginaLayoutGEmail,
    // PaginaCheiaLayoutGEmail, UltimaLinhaLayoutGEmail), which differ only in the counts.
    static constexpr int UltimaLinhaLayoutG = kLinhaQuebra;
    bool PaginaCheiaLayoutG() const { return m_linha >= UltimaLinhaLayoutG; }
    void QuebraPaginaLayoutG() {
        if (!PaginaCheiaLayoutG()) return;
        m_p.Novapagina();
        m_deslocamento = 0;
        m_linhasColuna = 1;
        m_colunaDireita = false;
        ImprimeCabecalhoLayoutG();
    }

    // The header row is read once; every page prints it again.
    void leCabecalho() {
        Consulta q(sql::kCabecalhoG, {{"ID_LOTE_ABATE", m_lote}});
        if (q.Vazia()) return;
        m_data = formataData(q.Data("DATA_ABATE"));
        m_assessor = q.Texto("ASSESSOR");
        m_pecuarista = q.Texto("Pecuarista");
        m_numeroLote = formataNumero(QStringLiteral("0000"), q.Numero("LOTE"));
        m_inicio = q.Texto("HORA_INICIO");
        m_fim = q.Texto("HORA_FIM");
    }

    void ImprimeCabecalhoLayoutG() {
        m_p.ImpF(1, 20, QStringLiteral("RELATORIO DE PESAGENS"), expandido);
        m_p.Imp(3, 1, QStringLiteral("DATA......:"));
        m_p.Imp(3, 14, m_data);
        m_p.Imp(3, 60, QStringLiteral("LOTE...:"));
        m_p.Imp(3, 70, m_numeroLote);
        m_p.Imp(4, 1, QStringLiteral("FORNECEDOR:"));
        m_p.Imp(4, 14, ateColuna(m_assessor, 14, 60));
        m_p.Imp(4, 60, QStringLiteral("INICIO.:"));
        m_p.Imp(4, 70, m_inicio);  // blank for a lot without start
        m_p.Imp(5, 1, QStringLiteral("PECUARISTA:"));
        m_p.Imp(5, 14, m_fim.isEmpty() ? m_pecuarista : ateColuna(m_pecuarista, 14, 60));
        if (!m_fim.isEmpty()) {
            m_p.Imp(5, 60, QStringLiteral("TERMINO:"));
            m_p.Imp(5, 70, m_fim);
        }
        m_linha = 6;
    }

    void ImprimePesagensLayoutG() {
        Consulta q(sql::kPesagensG, {{"ID_LOTE_ABATE", m_lote}});
        m_deslocamento = 0;
        m_linhasColuna = 1;
        m_colunaDireita = false;
        const int n = q.Vazia() ? 0 : int(q.Inteiro("maior_carcaca"));
        const int troca = IndiceTrocaColunaLayoutG(n);
        int fechamento = m_linha;  // a lot without weighings closes under the header
        for (int posicao = 1; !q.Fim(); q.Proxima(), ++posicao) {
            if (m_linhasColuna == 1) {
                m_linha = 6;
                m_p.Imp(6, m_deslocamento + 1, regra(u'=', 40));
                m_p.ImpF(7, m_deslocamento + 1, QStringLiteral("SEQ  PRODUTO             PESO KGS"),
                         comp17);
                m_p.Imp(8, m_deslocamento + 1, regra(u'=', 40));
                m_linha = 9;
            }
            const QString texto =
                formataNumero(QStringLiteral("000"), q.Numero("numero_carcaca")) +
                QStringLiteral("  ") + q.Texto("Espécie").left(20) +
                formataNumero(QStringLiteral("000.0"), q.Numero("Peso")) + QStringLiteral(" + ") +
                formataNumero(QStringLiteral("000.0"), q.Numero("Peso2")) + QStringLiteral(" = ") +
                formataNumero(QStringLiteral("000.0"), q.Numero("total"));
            m_p.ImpF(m_linha, m_deslocamento + 1, texto, comp17);
            const int naColuna = m_linhasColuna++;
            if (!m_colunaDireita) {
                if (naColuna >= n / 2 + n % 2 || m_linha >= kLinhaQuebra || posicao == troca) {
                    fechamento = m_linha + 1;
                    m_deslocamento = 40;
                    m_linhasColuna = 1;
                    m_colunaDireita = true;
                }
            } else if (m_linha >= kLinhaQuebra && posicao < n) {
                QuebraPaginaLayoutG();
            }
            ++m_linha;
        }
        m_p.Imp(fechamento, 1, regra(u'=', 80));
        m_linha = fechamento;
    }

    void ImprimeResumoLayoutG() {
        QuebraPaginaLayoutG();
        ++m_linha;
        m_deslocamento = 0;
        const QString qtd = m_email ? QStringLiteral("0000") : QStringLiteral("0000.0");
        const QString peso = QStringLiteral("00000.0"), media = QStringLiteral("0000.0");
        Consulta q(sql::kResumoG, {{"ID_LOTE_ABATE", m_lote}});
        bool regulares = false, condenados = false;
        int noGrupo = 0;
        for (int posicao = 1; !q.Fim(); q.Proxima(), ++posicao) {
            QuebraPaginaLayoutG();
            const bool condenado = q.Inteiro("CONDENADO") == 1;
            if (condenado ? !condenados : !regulares) {
                (condenado ? condenados : regulares) = true;
                if (condenado)
                    m_p.ImpF(m_linha, 10, QStringLiteral("RESUMO DE ANIMAIS SEQUESTRADOS"),
                             expandido);
                else
                    m_p.ImpF(m_linha, 20, QStringLiteral("RESUMO DE PESAGENS"), expandido);
                m_p.Imp(m_linha + 1, 1, regra(u'=', 80));
                m_p.ImpF(m_linha + 2, 1, QStringLiteral("TIPO"), comp17);
                m_p.ImpF(m_linha + 2, 21, QStringLiteral("QTD.ANIMAIS"), comp17);
                m_p.ImpF(m_linha + 2, 41, QStringLiteral("PESO KGS"), comp17);
                m_p.ImpF(m_linha + 2, 60, QStringLiteral(" MEDIA"), comp17);
                m_p.Imp(m_linha + 3, 1, regra(u'=', 80));
                m_linha += 4;
            }
            m_p.ImpF(m_linha, 1, q.Texto("ESPECIE"), comp17);
            m_p.ImpF(m_linha, 25, formataNumero(qtd, q.Numero("QUANTIDADE")), comp17);
            m_p.ImpF(m_linha, 41, formataNumero(peso, q.Numero("PESO")), comp17);
            m_p.ImpF(m_linha, 60, formataNumero(media, q.Numero("MEDIA")), comp17);
            if (++noGrupo >= q.Inteiro("TOTAL_LINHA")) {
                noGrupo = 0;
                m_p.Imp(m_linha + 1, 1, regra(u'-', 80));
                m_p.ImpF(m_linha + 2, 1, QStringLiteral("TOTAIS:"), comp17);
                m_p.ImpF(m_linha + 2, 25, formataNumero(qtd, q.Numero("QUANTIDADE_GRUPO")), comp17);
                m_p.ImpF(m_linha + 2, 41, formataNumero(peso, q.Numero("PESO_GRUPO")), comp17);
                m_p.ImpF(m_linha + 2, 60, formataNumero(media, q.Numero("MEDIA_GRUPO")), comp17);
                m_p.Imp(m_linha + 3, 1, regra(u'=', 80));
                m_linha += 3;
            }
            if (m_linha + 1 >= kLinhaQuebra) {
                m_linha = kLinhaQuebra;
                QuebraPaginaLayoutG();
            }
            if (posicao == q.Inteiro("ultima_linha")) {
                m_p.ImpF(m_linha + 1, 1, QStringLiteral("TOTAL GERAL:"), comp17);
                m_p.ImpF(m_linha + 1, 25, formataNumero(qtd, q.Numero("QUANTIDADE_TOTAL")), comp17);
                m_p.ImpF(m_linha + 1, 41, formataNumero(peso, q.Numero("PESO_TOTAL")), comp17);
                m_p.ImpF(m_linha + 1, 60, formataNumero(media, q.Numero("MEDIA_TOTAL")), comp17);
                m_p.Imp(m_linha + 2, 1, regra(u'*', 80));
            }
            ++m_linha;
        }
    }

    TRDprint& m_p;
    const qint64 m_lote;
    const bool m_email;
    QString m_data, m_assessor, m_pecuarista, m_numeroLote, m_inicio, m_fim;
    int m_linha = 1;
    int m_deslocamento = 0;
    int m_linhasColuna = 1;
    bool m_colunaDireita = false;
};

}  // namespace

void compoeLayoutG(TRDprint& p, qint64 idLoteAbate, bool email) {
    LayoutG(p, idLoteAbate, email).compoe();
}

}  // namespace korva::documents
