#pragma once
// The statements of the slaughter lots of an order, apart from any window. Every value goes
// in as a :NAME parameter; nothing typed by a user is pasted into the text.
#include <QString>

namespace korva::orders::sql {

// ---------------------------------------------------------------- the lot grid
// Q_LoteAbate: the order's lots by SEQUENCIA (:ID_ORDEM_COMPRA); a carcass-weight lot that
// started with no allocated heads is left out.
extern const QString LoteAbate;
// What Q_LoteAbate's update writes: note and EU flag, keyed by the old id. The situation is the
// cancel and return routine's to write.
extern const QString AtualizaLoteAbate;
// The lines and the bonus programme Q_TotalLAPreco sums (:ID_LOTE_ABATE): one row per line of
// the order's weight type (ESPECIE_NOTA, PESO_LIQUIDO, VALOR_UNITARIO, QUANTIDADE_ACERTO).
extern const QString LinhasTotalLAPreco;
// The lot's bonus percentages (no row outside the programme) (:ID_LOTE_ABATE).
extern const QString BonusPecuaristaLote;

// ---------------------------------------------------------------- lot checks
// A reception item of the order exists (:ID_ORDEM_COMPRA_GADO).
extern const QString RecebimentoDaOrdem;
// A lot of the order exists (:ID_ORDEM_COMPRA_GADO).
extern const QString LoteDaOrdem;
// 1 as ENCERRADO when the lot's weighing is closed (both date and user set) (:ID_LOTE_ABATE).
extern const QString LoteEncerrado;
// max(1) as ENCERRADO over the order's closed lots (:ID_ORDEM_COMPRA_GADO).
extern const QString LoteEncerradoDaOrdem;
// The pens of the order's receptions with no lot, as "pen - ( species )" (CURRALNAOALOCADO)
// (:ID_ORDEM_COMPRA_GADO, :DATA_ABATE, :CODIGO_EMPRESA).
extern const QString CurralNaoAlocado;

// ---------------------------------------------------------------- cancel and return
// The routine that sets the lot's SITUACAO to :SITUACAO when it still is :SITUACAO_VISTA (null
// read as "A"); its one column `linhas` is the lots it changed.
extern const QString AlteraSituacaoLote;
// The daily-purchase-limit reprocess of the order (:P_CODIGO_EMPRESA, :P_ID_ORDEM_COMPRA_GADO).
extern const QString ReprocessaAlcada;

// ---------------------------------------------------------------- live weight
// Q_LoteAbateNegociacao: the order's lots with farm weight, discount, slaughtered weight and
// yields (:ID_ORDEM_COMPRA).
extern const QString LoteAbateNegociacao;
// Writes farm weight and negotiated yield of the lot when both still are as read.
extern const QString AtualizaNegociacaoLote;
// 1 when the lot is released to invoicing (:ID_LOTE_ABATE).
extern const QString LoteLiberadoFaturamento;
// Rebuilds the lot's price lines (:ID_LOTE_ABATE).
extern const QString GerarLoteAbatePrecoLote;
// Sums over all carcass weighings of the order: PESO_ABATE, QTDE_CABECAS, PESO_LIQUIDO_BALANCAO
// (:ID_ORDEM_COMPRA_GADO); no row when the order has no weighing.
extern const QString TotaisNegociacaoPesoVivo;
// The slaughtered kilograms of all lots of the order (:ID_ORDEM_COMPRA_GADO).
extern const QString PesoAbateOrdem;

// ---------------------------------------------------------------- price lines
// The columns of a lot's price lines that the save rules read and write (:ID_LOTE_ABATE,
// :TIPO_PESO): the line row, the typification discount (DESCONTO, 0 for live-weight lines),
// the discount applied ("DESCONTO EFETUADO"), the settlement heads, TOTAL and
// UNITARIO_CALCULADO of a line without a contract.
// The whole set of Q_LoteAbatePreco: descriptions, the classification discount and its unit,
// the lot's sums (QUANTIDADE_TOTAL, TOTAL_GERAL, the settlements' expenses, Funrural and taxes,
// VALOR_TOTAL_GERAL), the shares of species and line, the contract's base and negotiated value
// (:ADIANTAMENTO, the lot's advances settled; null as 0).
extern const QString LinhasPrecoLote;
// The lot's settled advances (VALOR_ADIANTAMENTO) and its settlements not cancelled (ACERTOS)
// (:ID_LOTE_ABATE).
extern const QString AcertoDoLote;
// The species of the lookups "Espécie Pauta" and "Espécie Nota" (:ID_ORDEM_COMPRA_GADO).
extern const QString EspeciesPautaOrdem;
extern const QString EspeciesNotaOrdem;
// Q_TotalLoteAbatePreco: QUANTIDADE (settlement heads), PESO, QUANTIDADE_TOTAL of the lot's
// lines of the order's weight type with a weight (:ID_LOTE_ABATE).
extern const QString TotalLoteAbatePreco;
// NVL(DATA_LIBERACAO_FAT, DATA_LIBERACAO_FAT_WF) of the lot (:ID_LOTE_ABATE).
extern const QString LiberacaoFaturamentoLote;
// Q_ValorNegociado: VALOR_ARROBA of the order's item of a species (:ID_ORDEM_COMPRA_GADO,
// :ID_ESPECIE_GADO).
extern const QString ValorNegociadoEspecie;
// 1 when the line's price was released (:ID_LOTE_ABATE_PRECO).
extern const QString PrecoLiberado;
// Q_AtualizaItem: every item of the order goes to "A" where the line (:ID_LOTE_ABATE_PRECO),
// as stored, stands above its calculated value without a release; the routine checks that.
extern const QString ItensAguardandoLiberacao;
// Upd_LoteAbatePreco: the columns a price line writes, the reason for a changed unit value
// among them, keyed by the old id.
extern const QString AtualizaLoteAbatePreco;

// Q_BuscaPeso: the kilograms of the lot's newest :QUANTIDADE_CABECAS weighings of a line's
// classification, typification, species and quality, newest first by id (a half not weighed
// counts as 0) (:ID_LOTE_ABATE, :ID_CLASSIFICACAO_PESAGEM, :ID_TIPIFICACAO_GADO,
// :ID_ESPECIE_GADO, :ID_QUALIDADE_CARCACA).
extern const QString BuscaPeso;
// Q_Funcionario: whether the connected user may change lot prices, matched by equality on the
// normalised user name.
extern const QString FuncionarioPermiteAlterarPrecos;
// The lookups of the price grid ("Código", "Descrição"). Their only values are codes of the
// row (integers written by the code, never typed text): the line's species and the order's
// company for the classifications.
QString LookupClassificacao(qint64 idEspecieGado, qint64 codigoEmpresa);
QString LookupTipificacao();
QString LookupQualidade();

// Q_Condenados: the lot's carcasses of rendering typifications by classification, species
// and typification, in the classifications' weight order (:ID_LOTE_ABATE).
extern const QString Condenados;

// ---------------------------------------------------------------- dead animals
// The dead-count record of a lot with its placeholders (:ID_LOTE_ABATE).
extern const QString MortosLote;
// Writes the two counts when they still are as read.
extern const QString AtualizaMortosLote;
// Q_ValidaDados: the typifications of dead animals, the weighings that carry them and the
// heads received in the lot's pens (:ID_LOTE_ABATE, :CODIGO_EMPRESA).
extern const QString ValidaDadosMortos;
// Q_MotivoReclassificacao: every reason for a changed unit value.
extern const QString MotivoReclassificacao;

}  // namespace korva::orders::sql
