#include "modalities/pages/PartesPixLeitor.h"

#include "modalities/codes/IndicadoresLeitor.h"
#include "modalities/pages/PaginaBanco.h"

#include <QGridLayout>

namespace korva::modalidades {

namespace {

// The PIX sub-page's controls by page, under the sub-page's own key so that the credit part's
// controls of the same neutral name keep theirs.
struct NomesPix {
    const char* pagina;
    const char* subPagina;
    std::initializer_list<std::pair<const char*, const char*>> nomes;
    // Options the descriptor gives under the control's neutral name, and its name here.
    const char* opcoesDe = nullptr;
    const char* opcoesPara = nullptr;
};

const NomesPix kNomesPix[] = {
    {"TabBradescoCNAB240",
     "TabPix",
     {{"rgTipoChave", "cxDBRG_tipo_chave_pix"},
      {"memoChave", "DBM_chave_pix"},
      {"memoQRCode", "DBM_pix_qrcode"},
      {"rgTipoContaPix", "cxDBRG_tipo_conta"},
      {"rgTipoServicoPix", "cxDBRG_tipo_do_pagamento"}},
     "rgTipoServicoPix_TabPix",
     "cxDBRG_tipo_do_pagamento"},
    {"tabSofisa",
     "tabSofisaPIX",
     {{"rgTipoChave", "ckb_Sofisa_tipo_chave_pix"},
      {"memoChave", "edt_Sofisa_chave_pix"},
      {"memoQRCode", "edt_sofisa_pix_qrcode"},
      {"rgTipoContaPix", "cxDBRadioGroup34"},
      {"rgTipoServicoPix", "ckb_sofisa_tipo_do_pagamento"}},
     "rgTipoServicoPix_tabSofisaPIX",
     "ckb_sofisa_tipo_do_pagamento"},
    {"TabItau", "tbPIX", {{"rgTipoContaPix", "rgTipoConta"}}},
    {"TbSSicoob",
     "TbSPixSicoob",
     {{"rgTipoChave", "RGTipoChavePixSicoob"},
      {"memoChave", "MemChavePixSicoob"},
      {"memoQRCode", "MemPixQRCodeSicoob"},
      {"rgTipoContaPix", "RGTipoContaPixSicoob"},
      {"rgTipoServicoPix", "RGTipoServicoPixSicoob"}}},
    {"TabSicredi",
     "TbSPixSicredi",
     {{"rgTipoChave", "RGTipoChavePixSicredi"},
      {"memoChave", "MemChavePixSicredi"},
      {"memoQRCode", "MemPixQRCodeSicredi"},
      {"rgTipoContaPix", "RGTipoContaPixSicredi"},
      {"rgTipoServicoPix", "RGTipoServicoPixSicredi"}}},
};

// The Banrisul PIX strip has the key type, the key and the account type only.
bool semQrCode(const DescritorBanco& d) {
    return d.pagina == QLatin1String("tabBanrisul");
}

// The indicator beside the bar-code field, in the cell after it when the part's grid leaves it
// free, else on a row of its own.
void poeIndicador(const IndicadorLeitor& i, QWidget* parte, QWidget* codigo) {
    QWidget* faixa = CriaIndicadorLeitor(i, parte);
    auto* grade = qobject_cast<QGridLayout*>(parte->layout());
    const int indice = grade && codigo ? grade->indexOf(codigo) : -1;
    if (indice < 0) {
        if (parte->layout()) parte->layout()->addWidget(faixa);
        return;
    }
    int linha = 0, coluna = 0, linhas = 1, colunas = 1;
    grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
    if (grade->itemAtPosition(linha, coluna + colunas))
        grade->addWidget(faixa, grade->rowCount(), 0, 1, -1);
    else
        grade->addWidget(faixa, linha, coluna + colunas, 1, -1);
}

}  // namespace

void AcrescentaNomesPix(QList<DescritorBanco>& descritores) {
    for (DescritorBanco& d : descritores) {
        for (const NomesPix& n : kNomesPix) {
            if (d.pagina != QLatin1String(n.pagina)) continue;
            const QString lugar = QLatin1String(n.subPagina) + u'/';
            for (const auto& [neutro, nome] : n.nomes)
                d.nomes.insert(lugar + QLatin1String(neutro), QLatin1String(nome));
            if (!n.opcoesDe) continue;
            for (Opcoes& o : d.opcoes)
                if (o.controle == QLatin1String(n.opcoesDe))
                    o.controle = QLatin1String(n.opcoesPara);
        }
    }
}

void CompletaParte(const DescritorBanco& d, const QString& subPagina, TipoParte tipo,
                   QWidget* parte) {
    if (!parte) return;
    if (tipo == TipoParte::Pix && semQrCode(d)) {
        for (const char* neutro : {"memoQRCode", "lblQRCode"})
            if (QWidget* w = ControleNeutro(parte, QLatin1String(neutro))) w->hide();
        return;
    }
    if (tipo != TipoParte::Boleto && tipo != TipoParte::Contas) return;
    if (const IndicadorLeitor* i = IndicadorDaSubPagina(subPagina))
        poeIndicador(
            *i, parte,
            ControleNeutro(parte, tipo == TipoParte::Boleto ? QStringLiteral("edtCodBar")
                                                            : QStringLiteral("edtCodBarCtaTri")));
}

}  // namespace korva::modalidades
