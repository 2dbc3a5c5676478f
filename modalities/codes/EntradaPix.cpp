#include "modalities/codes/EntradaPix.h"

#include "frame/routines/ControlRoutines.h"
#include "modalities/codes/ChavePix.h"
#include "modalities/codes/FiltroChavePix.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace korva::modalidades {

namespace {

int posicao(const ui::RadioGroupBase* tipo) {
    return tipo ? tipo->ItemIndex() : tipo_chave::kNenhum;
}

// The key as the page shows it written into the field it is bound to (a plain edit keeps it).
void mostraChave(QPlainTextEdit& chave, const QString& texto) {
    if (chave.toPlainText() == texto) return;
    chave.setPlainText(texto);
    if (auto* c = ui::Control::of(&chave)) c->writePending();
}

}  // namespace

const PaginaPix (&PaginasPix())[6] {
    static const PaginaPix paginas[6] = {
        {QStringLiteral("cxTipoChave"), QStringLiteral("memoChave"), true},
        {QStringLiteral("cxDBRG_tipo_chave_pix"), QStringLiteral("DBM_chave_pix"), false},
        {QStringLiteral("ckb_Sofisa_tipo_chave_pix"), QStringLiteral("edt_Sofisa_chave_pix"),
         false},
        {kTipoChaveBanrisul, QStringLiteral("edt_Banrisul_chave_pix"), false},
        {QStringLiteral("RGTipoChavePixSicoob"), QStringLiteral("MemChavePixSicoob"), false},
        {QStringLiteral("RGTipoChavePixSicredi"), QStringLiteral("MemChavePixSicredi"), false},
    };
    return paginas;
}

bool SaiChavePix(const ui::RadioGroupBase* tipo, QPlainTextEdit& chave,
                 const std::function<void(const Recusa&)>& mostra) {
    // A key the user cannot change must not hold the focus.
    if (chave.isReadOnly()) return true;
    if (const auto recusa = ConfereChavePixNaSaida(posicao(tipo), chave.toPlainText())) {
        if (mostra) mostra(*recusa);
        return false;
    }
    mostraChave(chave, ChavePixGravada(posicao(tipo), chave.toPlainText()));
    return true;
}

int InstalaEntradaPix(QWidget* janela, std::function<void(const Recusa&)> mostra) {
    int instaladas = 0;
    if (!janela) return 0;
    for (const PaginaPix& p : PaginasPix()) {
        auto* tipo = janela->findChild<ui::RadioGroupBase*>(p.tipoChave);
        auto* chave = janela->findChild<QPlainTextEdit*>(p.chave);
        ui::Control* campo = ui::Control::of(chave);
        if (!tipo || !chave || !campo) continue;
        QPointer<ui::RadioGroupBase> t = tipo;
        new FiltroChavePix(chave, [t] { return posicao(t); });
        campo->OnExit = [t, chave, mostra, antes = campo->OnExit] {
            if (antes) antes();
            if (!SaiChavePix(t, *chave, mostra)) db::abortSilently();
        };
        if (p.tipoEsvaziaChave)
            tipo->OnClick = [chave, antes = tipo->OnClick] {
                mostraChave(*chave, QString());
                if (antes) antes();
            };
        ++instaladas;
    }
    return instaladas;
}

bool ContaBanrisulEditavel(bool tipoHabilitado, int posicaoTipo) {
    return !tipoHabilitado || posicaoTipo < 0 || posicaoTipo == tipo_chave::kDadosBancarios;
}

const QStringList& CamposContaBanrisul() {
    static const QStringList campos = {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor",
                                       "edtBanrisulDigitoAgenciaFornecedor",
                                       "edtBanrisulContaCorrenteFornecedor",
                                       "edtBanrisulDigitoContaCorrenteFornecedor"};
    return campos;
}

void ckb_Banrisul_tipo_chave_pixClick(QWidget* janela,
                                      const std::function<bool(const QWidget*)>& mantem) {
    if (!janela) return;
    auto* tipo = janela->findChild<ui::RadioGroupBase*>(kTipoChaveBanrisul);
    if (!tipo) return;
    const bool editavel = ContaBanrisulEditavel(tipo->isEnabled(), tipo->ItemIndex());
    const auto muda = [&](QWidget* w) { return w && (!editavel || !mantem || !mantem(w)); };
    for (const QString& nome : CamposContaBanrisul()) {
        auto* w = janela->findChild<QWidget*>(nome);
        if (auto* c = ui::Control::of(w); c && muda(w)) frame::HabilitaEdicaoCampo(*c, editavel);
    }
    auto* pesquisa = janela->findChild<QWidget*>(kPesquisaBancoBanrisul);
    if (auto* c = ui::Control::of(pesquisa); c && muda(pesquisa)) c->SetEnabled(editavel);
}

std::optional<Recusa> ConfereSalvarPixBanrisul(const QString& codigoCompensacao,
                                               const QString& modalidadePagamento, int posicaoTipo,
                                               const QString& chave) {
    const bool pix = modalidadePagamento == QStringLiteral("45");
    if (codigoCompensacao == QStringLiteral("009") && !pix)
        return Recusa{kMsgSomentePix, TipoMensagem::Aviso};
    if (!pix) return std::nullopt;
    if (posicaoTipo < 0) return Recusa{kMsgTipoPixObrigatorio, TipoMensagem::Aviso};
    if (posicaoTipo != tipo_chave::kDadosBancarios && chave.trimmed().isEmpty())
        return Recusa{kMsgChavePixObrigatoria, TipoMensagem::Aviso};
    return std::nullopt;
}

}  // namespace korva::modalidades
