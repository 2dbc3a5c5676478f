#pragma once
// What the table banks' steps of the layout pass share: the tax period captions, the tax panels
// named with a page's suffix, the tax tables of pages of one design, the bills branch of the
// pages whose bills may be FGTS bills and the supplier-account rule.
#include "modalities/layout/PassoTabela.h"
#include "modalities/layout/PassosBancos.h"

namespace korva::modalidades::passos {

extern const QString kExercicioDia, kExercicioMes;

// The bills branch of the pages whose bills may be FGTS bills.
RamoForma ContaComFgts();
// The tax panels of a page whose panel names end in the same suffix, its FGTS and tax period
// panels named apart (Banco do Brasil, Santander, Real, Unibanco).
QMap<PainelTributo, QString> PaineisComFgts(const QString& fgts, const QString& exercicio,
                                            const QString& sufixo);
// The tax table of Real and Santander.
QList<LinhaTributo> TributosRealSantander(bool comIptu);

// The supplier-account edits and their labels, enabled unless the form is one of the codes.
RegraForma ContasFornecedor(QStringList controles, Codigos exceto);
// Itaú and Bradesco CNAB 240 share one tax table, each on its own panels.
QList<LinhaTributo> TributosItauBradesco();
QMap<PainelTributo, QString> PaineisComCodigo(const QString& sufixo,
                                              const QString& codigoPagamento);
// The credit forms of the Itaú and Bradesco CNAB 240 service-type options.
extern const Codigos kCreditoAmplo, kCreditoEstrito;

}  // namespace korva::modalidades::passos
