#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade: the record window of one payment modality of a payable
// title, on the title tab's query (it has none of its own). The paying bank chooses the one
// bank page shown; each page is assembled from the shared page parts by its descriptor. The
// window is made once per title tab and reused for every modality of every title.
//
// A showing is read-only when the user may not update or the title's entry invoice is closed:
// then the showing writes nothing into the record, and closing asks nothing.
#include "frame/bases/DetailGrid2.h"
#include "modalities/codes/CodigoBoleto.h"
#include "modalities/layout/EstadoTela.h"
#include "modalities/pages/PaginaBanco.h"
#include "modalities/rules/Resposta.h"
#include "payables/satellites/PaginaModalidade.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/serial/PortaSerial.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TCF_Titulo_Pagar_Detalhe_Modalidade;
}

namespace korva::modalidades {

class RegistroBoleto;
struct Recusa;
class FonteMapaBoleto;
class GradeBoleto;
struct PaginaBoleto;
struct SubPaginaForma;
namespace regras {
struct PesquisaCodigo;
}

class TF_Titulo_Pagar_Detalhe_Modalidade : public frame::TF_DetailGrid2,
                                           public payables::JanelaModalidade {
    Q_OBJECT
  public:
    TF_Titulo_Pagar_Detalhe_Modalidade(payables::FrameTitulo& titulo, QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;
    Ui::TCF_Titulo_Pagar_Detalhe_Modalidade& ui() { return *m_ui; }

    // What the title tab asks of the window.
    void NovoRegistro(db::Query& q) override;
    void AlteraRegistro(db::Query& q) override;
    void SetaValorCampoBoleto(bool todosCampos) override;
    QString leiaute_pagfor() const override { return m_leiaute_pagfor; }
    // A refused save puts the focus in the field its message names, on the record's bank page
    // (TF_Titulo_Pagar_Detalhe_ModalidadeGravacao.cpp).
    void Foca(payables::FocoModalidade foco) override;
    void FocaValor();
    void FocaFormaPagamento();

    QString m_leiaute_pagfor;
    double NovoCodBanco = 0;
    QString V_ModalidadePagamento;

    ui::SpeedButton* B_AtualizaCadForn;
    ui::SpeedButton* B_Leitor;
    ui::PageControl* PageControl1;
    db::Query Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto,
        Q_FinalidadeTedPagto;
    db::DataSource DS_ModalidadePagFor, DS_FinalidadeDocPagto, DS_CompTipoServicoPagto,
        DS_FinalidadeTedPagto;
    db::DataSource DS_Titulo_Modalidade;
    QList<PaginaBanco> paginas;

    // The page of the record's bank, or nullptr.
    const PaginaBanco* PaginaAtual() const;
    bool SomenteLeitura() const;

    void MostraTabBanco();
    void CarregaListasModalidade();
    void DBEdit2Exit();
    void SpeedButton6Click();
    // "Cadastrar Bancos": the bank register, modal; nothing is read back.
    void SpeedButton5Click();
    void PageControl1Change();
    void FormaPagamentoChange(const PaginaBanco& p);
    // The window's change handlers by name: the bank tab's (PageControl1Change) and each
    // page's payment-form list and FGTS box (its descriptor's mudaForma and mudaFgts); the
    // controls run them through here. Runs the one named; false when there is none.
    bool Manipula(const QString& nome);
    QStringList Manipuladores() const { return m_manipuladores.keys(); }
    // Empties the slip, bill and PIX columns the sub-page now shown has no place for (after a
    // change of payment form or of paying bank).
    void LimpaForaDaForma();
    // The supplier-bank exits of the credit and slip sub-pages.
    void BancoFornecedorCreditoExit(const PaginaBanco& p, const QString& edit);
    void BancoFornecedorBoletoExit(const PaginaBanco& p, const QString& edit,
                                   const QString& rotulo);
    void FavorecidoExit();
    void PesquisaBancoFornecedor(const QString& edit, const std::function<void()>& saida);
    void psqFilialCitiBankClick();
    void dbeFilialCitiBankExit();

    // The transfer details of the credit sub-pages, the tax payment codes, the slip layout
    // captions of Safra and Sofisa, and the fonts of the Banco do Brasil and Real tabs.
    void MerlokRadioGroup2Click();
    void MerlokRadioGroup2Exit();
    void MerlokRadioGroup3Exit();
    void MerlokDBDateTimeEdit4Exit();
    void cxDBRadioGroup10Exit();
    void MerlokDBRadioGroup6Exit();
    void DBEdit5Exit();
    void rgpBanrisulCamaraCompensacaoClick();
    void rgCamaraCompensacaoSantanderPropertiesChange() {}
    void psqCodPagGPSUnbClick();
    void psqTipoDocUnbClick();
    // The showing of a bank page takes the bold off the controls its record names.
    void PaginaShow(const QStringList& semNegrito);
    void TabCreditoCCBBShow();

    // The layout pass on the current record, and what a pass or a handler returns applied to
    // the window: the screen state control by control, the record writes (none on a read-only
    // showing), the window operations; then a handler's messages, focus and abort.
    EntradaLayout Entrada() const;
    void ConfiguraTelaModalidade();
    void Aplica(const SaidaLayout& s);
    // The screen state left by the last pass, control by control.
    void AplicaEstado();
    void AplicaResposta(const regras::RespostaRegra& r);
    // The fixed payment-form lists show the entry of the record's description.
    void MostraFormaLancamento();
    void B_AtualizaCadFornClick();
    void PagamentoFgtsChange();
    EstadoTela estado;  // what the passes left, for the next pass
    // The names a pass, a rule or the window asked for that no control of the window carries:
    // such a step does nothing on screen, so the page tests walk every page and payment form
    // and expect none.
    const QSet<QString>& ControlesAusentes() const { return m_ausentes; }

    // The bar-code reader: opened at every showing with the workstation's settings, its codes
    // sent to the bar-code field of the record's bank page and payment form.
    serial::PortaSerial ComPortLeitor;
    void AbreLeitorCodBar();
    void ComDataPacketLeitorPacket(const QString& pacote);

    void Grava() override;
    void B_GravaClick() override;

    // The slip pages (TF_Titulo_Pagar_Detalhe_ModalidadeBoleto.cpp): the field grid, held in
    // memory as rows of DESCRICAO_CAMPO, VALOR_CAMPO and NOME_CAMPO (no statement is built from
    // it and nothing writes it anywhere: its values reach the record only by
    // SetaValorCampoBoleto), the slip code entry and the bar-code types.
    db::MemTable Q_Grid;
    db::DataSource DS_Grid;
    // The slip page of the record's paying bank, or nullptr.
    const PaginaBoleto* PaginaBoletoAtual() const;
    void SetarCodBarraBoleto();
    void CarregaCamposBoleto();
    void FechaGradeBoleto();
    void TipoLayoutBoletoClick(const PaginaBoleto& p);
    void TipoCodBarExit(const PaginaBoleto& p);
    void PesquisaTipoCodBarClick(const PaginaBoleto& p);

  private:
    void instalaGradeBoleto();
    void desligaGradeBoleto();
    void preencheGradeBoleto();
    // Every showing starts with the slip edits empty, their layouts on the bar code, no grid.
    void limpaEntradaBoleto();
    LayoutBoleto layoutBoleto(const PaginaBoleto& p) const;
    // A slip page's supplier bank brings its default bar-code type, then the type's exit.
    void tipoCodBarDoBancoBoleto(const QString& editBanco);
    // F3 in a bar-code type edit, by its page's rule; false when the focus is in none.
    bool f3TipoCodBar();
    void mostraRecusaBoleto(const modalidades::Recusa& r);
    std::unique_ptr<FonteMapaBoleto> m_fonteMapa;
    std::unique_ptr<GradeBoleto> m_gradeBoleto;
    bool m_preenchendoGrade = false;
    bool m_refocandoTipo = false;

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    // The pages' texts made in code, and the captions the layout gives, in the new language;
    // the record is not written.
    void FormLanguageChanged() override;

  private:
    // What entering the page of `banco` reads without depending on another answer, sent ahead
    // in one round trip; `bancoFornecedor` adds the supplier's bank of the record.
    void antecipaEntradaBanco(qlonglong banco, bool bancoFornecedor);
    void liga(db::Query* q);
    void grava(const QString& coluna, const QVariant& valor);
    QVariant valor(const QString& coluna) const;
    QString texto(const QString& coluna) const;
    QVariant titulo(const QString& coluna) const;
    void escondePaginas();
    void subPaginasDaForma();
    void trava(bool travar);
    void travaFavorecido(bool travar);
    void ligaPagina(const PaginaBanco& p);
    void ligaDetalhes(const PaginaBanco& p);
    void ligaFinalidades(const PaginaBanco& p, bool ligar);
    // What a sub-page choice by payment form shows of the PagFor transfer details or of the
    // HSBC INSS code, as the page's record says.
    void detalhesSubPagina(const PaginaBanco& p, const SubPaginaForma& s);
    // The shared lookup dialog over a statement, its parameters bound by `parametros`; null
    // when cancelled.
    QVariant abrePesquisa(const regras::PesquisaCodigo& p,
                          const std::function<void(db::Query&)>& parametros = {});
    // The code entry of the bank pages: the bills-and-taxes bar codes.
    void instalaEntradaCodigos();
    // PIX key entry on the four PIX pages, and the Banrisul key type's account fields.
    void instalaEntradaPix();
    void ckb_Banrisul_tipo_chave_pixClick();
    void confereChavePixGravacao();
    void confereCodigoGravacao();
    // The control of the record's bank page bound to `coluna` that the user sees, focused.
    void focaColuna(const QString& coluna);
    // The sub-page the record's bank page shows, and the parts it is made of (none without).
    QWidget* subPaginaAtiva() const;
    QList<TipoParte> partesDaSubPagina() const;
    void mostraRecusa(const modalidades::Recusa& r);
    // Which inputs of the bills page's layout ("B" the bar code, else the typed line) are open.
    void configuraEntradaCtaTri(const QString& layout);
    // A control by its name, remembered after the first search: the window's thousands of
    // controls are not walked again for every name a pass sets.
    template <class T = QWidget>
    T* controle(const QString& nome) const {
        return qobject_cast<T*>(controlePorNome(nome));
    }
    QWidget* controlePorNome(const QString& nome) const;
    mutable QHash<QString, QPointer<QWidget>> m_porNome;
    mutable QSet<QString> m_ausentes;

    payables::FrameTitulo& m_titulo;
    std::unique_ptr<Ui::TCF_Titulo_Pagar_Detalhe_Modalidade> m_ui;
    bool m_alterando = false;
    // The record as the showing left it, and its paying bank: leaving without a change asks
    // nothing and writes nothing.
    QList<QVariant> m_mostrado;
    QVariant m_bancoMostrado;
    // While the paying bank is entered: the supplier bank it read, with its name, so that the
    // page's exits that show the name of the same bank do not read it again.
    std::optional<std::pair<qlonglong, QVariant>> m_nomeBancoLido;
    QVariant nomeBanco(const QVariant& banco) const;
    QString m_versaoFornecedor;  // the supplier row's version when the record was shown
    QList<QVariant> valoresDoRegistro() const;
    bool m_travada = false;
    bool m_mostrandoForma = false;
    QHash<QString, std::function<void()>> m_manipuladores;
    QList<QWidget*> m_travadosFavorecido;
    // F3 in an edit presses the lookup button beside it.
    QHash<QString, QString> m_pesquisaF3;
    // The current modality record as the code entry reads and writes it; it follows the
    // query the title tab binds.
    std::unique_ptr<RegistroBoleto> m_registroCodigos;
    // The bills edits' filters that write through m_registroCodigos: they go before it does.
    QList<QPointer<QObject>> m_antesDaSaida;
};

// Installs the window for the title tabs (called when the module starts).
void InstalaJanelaModalidade();

}  // namespace korva::modalidades
