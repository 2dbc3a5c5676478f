#pragma once
// Statements of the order detail window and its header page. Values go in as :NAME; ids put
// into lookup texts are numbers of the order row, never user text.
#include <QString>
#include <QStringList>

namespace korva::orders::sql::detalhe {

// The frame.
QString Parametros();           // Q_Parametros (:EMPRESA)
QString Configuracao();         // the two configuration columns the show reads
QString Funcionario();          // Q_Funcionario (:USUARIO): the user's rights, by equality
QString FuncionarioDaSessao();  // the same for the session's own user
QString EstadoBotoes();         // what AtivaBotoes reads of lots and settlements (:ID)
QString CartaoAssinatura();     // Q_PecuaristaCartaoAssinatura (:ID_PECUARISTA): the newest card
QString ExisteAcertoVivo();     // a settlement not cancelled (:ID)
QString AcertoPrimeiroLote();  // live settlements of the first lot, and whether one is closed (:ID)
QString LinhasPesoLiquido();   // the order's lot-price lines with their weights (:ID)
QString AtualizaPesoLiquido();       // one line (:ID_LOTE_ABATE_PRECO, :PESO_LIQUIDO)
QString GerarRegistros();            // g_gerar_registros (:VALOR)
QString GeraAprovacaoModificacao();  // (:ID_ORDEM_COMPRA_GADO)
QString ReprocessaAlcada();          // (:CODIGO_EMPRESA, :ID_ORDEM_COMPRA_GADO)

// The header page.
// The entity (:ID_ENTIDADE) is related to the assessor's or the rancher's type (`coluna`
// "ASSESSOR" or "PECUARISTA"), the type found by its code in the same statement.
QString EhDoTipoPorCodigo(const char* coluna);
QString PecuaristaFunrural();    // (:ID_ENTIDADE)
QString Propriedade();           // the property with its city and distances (:ID)
QString RetornaKM();             // Q_RetornaKM (:EMPRESA, :ID)
QString Roteiro();               // Q_PropriedadeRural (:ID)
QString FuncionarioPorCodigo();  // (:CODIGO)
QString Moeda();                 // the currency, one of the three of the configuration (:CODIGO)
QString Transportadora();        // (:CODIGO)
QString DestinoAbate();          // the active purchase origin with the sigla (:SIGLA)
QString MetodoComissao();        // (:ID_ENTIDADE)
QString AtualizaPauta();         // items' reference prices for the order's state (:UF, :ID)
QString AliquotaAcerto();        // the first live settlement's Funrural rate (:ID)
QString GuiasRecolhimento();     // Qr_OrdemComprasGuia (:ID_ORDEM_COMPRA_GADO)

// Lookup lists (column aliases are the grid captions).
QString PesquisaPropriedades(qint64 idProprietario);
QString PesquisaFuncionarios();
QString PesquisaMoedas();
QString PesquisaTransportadoras();
QString PesquisaDestinos();
QString PesquisaEntidadesAtivas();

}  // namespace korva::orders::sql::detalhe
