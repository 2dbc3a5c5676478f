#include "modalities/codes/PaginasBoleto.h"

#include "platform/db/Errors.h"
#include "platform/db/Query.h"

namespace korva::modalidades {

namespace {

const QString kBancoFornecedor = QStringLiteral("CODIGO_BANCO_FORNECEDOR");
const QString kTipoCodBar = QStringLiteral("ID_TIPO_CODBAR");

PaginaBoleto pagina(int banco, const char* pag, const char* edit, const char* rotulo,
                    const char* grupo, const char* limpa, QStringList formas, bool contida,
                    const char* obrigatorio, const char* grade, const char* tipo,
                    const char* rotuloTipo, const char* botaoTipo, const char* fornecedor,
                    SaidaTipo saida, F3Tipo f3) {
    PaginaBoleto p;
    p.banco = banco;
    p.pagina = QString::fromLatin1(pag);
    p.editCodBar = QString::fromLatin1(edit);
    p.rotulo = QString::fromLatin1(rotulo);
    p.grupoLayout = QString::fromLatin1(grupo);
    p.botaoLimpa = QString::fromLatin1(limpa);
    p.formas = std::move(formas);
    p.formaContida = contida;
    p.editBancoObrigatorio = QString::fromLatin1(obrigatorio);
    p.editValorGrade = QString::fromLatin1(grade);
    p.editTipo = QString::fromLatin1(tipo);
    p.rotuloTipo = QString::fromLatin1(rotuloTipo);
    p.botaoTipo = QString::fromLatin1(botaoTipo);
    p.editBancoFornecedor = QString::fromLatin1(fornecedor);
    p.saidaTipo = saida;
    p.f3 = f3;
    return p;
}

std::vector<PaginaBoleto> montaPaginas() {
    using S = SaidaTipo;
    using F = F3Tipo;
    const QStringList contidas{QStringLiteral("30, 31")};
    std::vector<PaginaBoleto> v{
        pagina(1, "TabDupBancariaBB", "edtCodBarBB", "lblCodBarBB", "rgTipoLayoutBB",
               "btnApagaCodBarBB", {"30", "31"}, false, "", "dbeCampoBoletoBB", "dbtTipoCodBarBB",
               "lblTipoCodBarBB", "psqTipoCodBarBB", "dbtCodBancoFornBB", S::A, F::EditHabilitado),
        pagina(33, "TabDupBancariaSantander", "edtCodBarSantander", "lblCodBarSantander",
               "rgTipoLayoutSantander", "SpeedButton23", {"11", "30", "31"}, false, "",
               "dbeCampoBoletoSantander", "dbtTipoCodBarSantander", "lblTipoCodBarSantander",
               "psqTipoCodBarSantander", "dbtCodBancoFornSantander", S::A, F::BotaoHabilitado),
        pagina(41, "tabBanrisulTT", "edtBanrisulCodBarraTT", "lblBanrisulCodBarras",
               "rgpBanrisulTipoLayout", "btnBanrisulCodBarraLimpa", contidas, true,
               "edtBanrisulBancoFornecedorTT", "edtBanrisulCampoCodBarraTT",
               "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul",
               "btnBanrisulTipoCodigoBarra", "edtBanrisulBancoFornecedorTT", S::B, F::BotaoVisivel),
        pagina(237, "TabDupBancariaBradesco", "edtCodBarBradesco", "Label230",
               "rgTipoLayoutBradesco", "SpeedButton26", {"19", "30", "31"}, false, "", "DBEdit157",
               "dbtTipoCodBarBradesco", "lblTipoCodBarBradesco", "psqTipoCodBarbradesco",
               "dbtCodBancoFornBradesco", S::A, F::BotaoHabilitado),
        pagina(237, "TabSheet_terceiro", "ed_Codigo_Barra", "lb_Linha_Barra", "rg_Linha_Barra",
               "SpeedButton1", {"31"}, false, "", "dbeCampoBoletoBrd", "dbtTipoCodBar",
               "lblTipoCodBar", "psqTipoCodBar", "edBanco", S::A, F::BotaoHabilitado),
        pagina(341, "TabDupBancariaItau", "edtCodBarItau", "lblCodBarItau", "rgTipoLayoutItau",
               "SpeedButton22", {"13", "19", "28", "30", "31"}, false, "", "dbeCampoBoletoItau",
               "dbtTipoCodBarItau", "lblTipoCodBarItau", "psqTipoCodBarItau", "dbtCodBancoFornItau",
               S::A, F::BotaoHabilitado),
        pagina(356, "TabDupBancariaReal", "edtCodBarReal", "lblCodBarReal", "rgTipoLayoutReal",
               "SpeedButton16", {"30", "31"}, false, "", "dbeCampoBoletoReal", "dbtTipoCodBarReal",
               "lblTipoCodBarReal", "psqTipoCodBarReal", "dbtCodBancoFornReal", S::A,
               F::BotaoHabilitado),
        pagina(399, "TabSheet2", "edtCodBarHSBC", "Label20", "rgTipoLayoutHSBC", "SpeedButton12",
               {"31"}, false, "", "dbeCampoBoletoHSBC", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC",
               "psqTipoCodBarHSBC", "DBEdit13", S::A, F::BotaoHabilitado),
        pagina(409, "TabDupBancariaUnb", "edtCodBarUnb", "lblCodBarUnb", "rgTipoLayoutUnb",
               "SpeedButton18", {"30", "31"}, false, "", "dbeCampoBoletoUnb", "dbtTipoCodBarUnb",
               "lblTipoCodBarUnb", "psqTipoCodBarUnb", "dbtCodBancoFornUnb", S::A,
               F::BotaoHabilitado),
        pagina(422, "tabSafraTitulo", "edtSafraCodBarraTT", "lblSafraCodBarras",
               "rgpSafraTipoLayout", "btnSafraCodBarraLimpa", {"CAB, COB"}, true,
               "edtSafraBancoFornecedorTT", "edtSafraCampoCodBarraTT", "edtSafraTipoCodBarraTT",
               "LblTipoCodigoBarraSafra", "btnSafraTipoCodigoBarra", "edtSafraBancoFornecedorTT",
               S::B, F::BotaoVisivel),
        pagina(637, "tabSofisaTT", "edtSofisaCodBarraTT", "lblSofisaCodBarras",
               "rgpSofisaTipoLayout", "btnSofisaCodBarraLimpa", contidas, true,
               "edtSofisaBancoFornecedorTT", "edtSofisaCampoCodBarraTT", "edtSofisaTipoCodBarraTT",
               "LblTipoCodigoBarraSofisa", "btnSofisaTipoCodigoBarra", "edtSofisaBancoFornecedorTT",
               S::B, F::BotaoVisivel),
        pagina(745, "TabDupBancariaCtb", "edtCodBarCtb", "lblCodBarCtb", "rgTipoLayoutCtb",
               "SpeedButton20", {"081"}, false, "", "dbeCampoBoletouCtb", "dbtTipoCodBarCtb",
               "lblTipoCodBarCtb", "psqTipoCodBarCtb", "dbtCodBancoFornCtb", S::A,
               F::BotaoHabilitado),
        pagina(748, "TbSDupBancariaSicredi", "Edt_CodBarraSicredi", "Lbl_CodigoBarraSicredi",
               "RdGTipoLayoutSicredi", "SpB_CodigoBarraSicredi", contidas, true,
               "DBEdt_CodBancoFornSicredi", "DBEdit210", "DBEd_TipoCodBarSicredi",
               "LblTipoCodigoBarraSicredi", "SpB_TipoCodigoBarraSicredi",
               "DBEdt_CodBancoFornSicredi", S::C, F::BotaoHabilitadoVisivel),
        pagina(756, "TbSDupBancariaSicoob", "EdtCodBarraSicoob", "Label296", "RdGTipoLayoutSicoob",
               "SpBCodigoBarraSicoob", contidas, true, "DBEdtCodBancoFornSicoob", "DBEdit184",
               "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob", "SpBTipoCodigoBarraSicoob",
               "DBEdtCodBancoFornSicoob", S::B, F::Nunca),
    };
    v[3].cnab240 = true;
    v[11].enterSemBrancos = true;
    return v;
}

std::optional<int> inteiro(const RegistroBoleto& r, const QString& coluna) {
    if (!r.tipo(coluna) || r.nulo(coluna)) return std::nullopt;
    if (auto n = r.numero(coluna)) return int(n->rescaled(0, db::Rounding::Down).units());
    bool ok = false;
    const int v = r.texto(coluna).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

const std::vector<PaginaBoleto>& PaginasBoleto() {
    static const std::vector<PaginaBoleto> paginas = montaPaginas();
    return paginas;
}

const PaginaBoleto* PaginaBoletoDoBanco(std::optional<int> banco, const QString& leiautePagfor) {
    if (!banco) return nullptr;
    const bool cnab240 = leiautePagfor == QStringLiteral("CNAB 240");
    for (const PaginaBoleto& p : PaginasBoleto())
        if (p.banco == *banco && (p.banco != 237 || p.cnab240 == cnab240)) return &p;
    return nullptr;
}

bool FormaValidada(const PaginaBoleto& p, const QString& forma) {
    if (p.formaContida) return !forma.isEmpty() && p.formas.value(0).contains(forma);
    return p.formas.contains(forma);
}

QString LegendaLayout(LayoutBoleto layout) {
    return layout == LayoutBoleto::LinhaDigitavel ? QStringLiteral("Linha Digitável")
                                                  : QStringLiteral("Código de Barra");
}

bool EnterSeparaCodigo(const PaginaBoleto& p, const QString& texto) {
    const QString t = p.enterSemBrancos ? texto.trimmed() : texto;
    return !t.isEmpty() && t != QStringLiteral("!");
}

SaidaCodBar SaiCodBarBoleto(const PaginaBoleto& p, const QString& texto, LayoutBoleto layout,
                            const QString& forma, const QString& bancoFornecedor) {
    SaidaCodBar s;
    if (!p.editBancoObrigatorio.isEmpty() && bancoFornecedor.trimmed().isEmpty() &&
        !texto.trimmed().isEmpty()) {
        s.recusa = Recusa{kMsgInformeBancoFornecedor, TipoMensagem::Aviso};
        s.foco = p.editBancoObrigatorio;
        return s;
    }
    if (FormaValidada(p, forma) && !texto.isEmpty()) {
        if (auto r = ConfereCodigoBoleto(texto, layout)) {
            s.recusa = r;
            s.foco = p.editCodBar;
            return s;
        }
        if (p.banco == 33) s.codBarraBoleto = CodBarraDoCodigoBoleto(texto, layout);
    }
    s.separa = layout == LayoutBoleto::LinhaDigitavel && EnterSeparaCodigo(p, texto);
    return s;
}

double RetornaTipoCodBarPadrao(double codigoBanco) {
    db::Query q;
    q.SetSQL(
        QStringLiteral("SELECT /*PRG #6018 */ id_tipo_codbar FROM korva_fin.tipo_codbar\n"
                       " WHERE codigo_banco = :CODIGO_BANCO AND codigo_barra_padrao = 1\n"
                       " ORDER BY id_tipo_codbar LIMIT 1"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsFloat(codigoBanco);
    q.Open();
    const double tipo = q.Eof() ? 0.0 : q.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat();
    q.Close();
    return tipo;
}

QString DescricaoTipoCodBar(std::optional<int> idTipoCodBar, std::optional<int> codigoBanco) {
    if (!idTipoCodBar || !codigoBanco) return {};
    db::Query q;
    q.SetSQL(
        QStringLiteral("SELECT /*PRG #6018 */ descricao FROM korva_fin.tipo_codbar\n"
                       " WHERE id_tipo_codbar = :ID_TIPO_CODBAR AND codigo_banco = :CODIGO_BANCO"));
    q.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetAsInteger(*idTipoCodBar);
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(*codigoBanco);
    q.Open();
    const QString d = q.Eof() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    q.Close();
    return d;
}

SaidaTipoCodBar SaiTipoCodBar(
    const PaginaBoleto& p, const RegistroBoleto& registro,
    const std::function<QString(std::optional<int>, std::optional<int>)>& descricao) {
    SaidaTipoCodBar s;
    const auto tipo = inteiro(registro, kTipoCodBar);
    const auto banco = inteiro(registro, kBancoFornecedor);
    const bool semBanco = registro.texto(kBancoFornecedor).trimmed().isEmpty();
    if (p.saidaTipo == SaidaTipo::C) {
        if (!registro.texto(kTipoCodBar).trimmed().isEmpty()) {
            if (semBanco) {
                s.recusa = Recusa{kMsgInformeBancoFornecedor, TipoMensagem::Aviso};
                s.foco = p.editTipo;
                return s;
            }
            s.descricao = descricao(tipo, banco);
        }
        s.recarregaGrade = true;
        return s;
    }
    if (semBanco) {
        s.recusa = Recusa{kMsgInformeBancoFornecedor, TipoMensagem::Aviso};
        s.foco = p.editBancoFornecedor;
        return s;
    }
    if (p.saidaTipo == SaidaTipo::A) {
        try {
            s.descricao = descricao(tipo, banco);
        } catch (const db::Error&) {
            // The label keeps its text; the grid is rebuilt all the same.
        }
    } else {
        s.descricao = descricao(tipo, banco);
    }
    s.recarregaGrade = true;
    return s;
}

bool F3PressionaPesquisa(const PaginaBoleto& p, bool editHabilitado, bool botaoHabilitado,
                         bool botaoVisivel) {
    switch (p.f3) {
        case F3Tipo::EditHabilitado:
            return editHabilitado;
        case F3Tipo::BotaoHabilitado:
            return botaoHabilitado;
        case F3Tipo::BotaoVisivel:
            return botaoVisivel;
        case F3Tipo::BotaoHabilitadoVisivel:
            return botaoHabilitado && botaoVisivel;
        case F3Tipo::Nunca:
            return false;
    }
    return false;
}

std::optional<PesquisaTipo> PesquisaTipoCodBar(const RegistroBoleto& registro) {
    const auto banco = inteiro(registro, kBancoFornecedor);
    if (!banco) return std::nullopt;
    PesquisaTipo p;
    p.sql = QStringLiteral(
        "SELECT /*PRG #6018 */ descricao AS \"Descrição\", id_tipo_codbar AS \"Código\"\n"
        "  FROM korva_fin.tipo_codbar\n"
        " WHERE codigo_banco = :CODIGO_BANCO AND upper(descricao) LIKE upper(:wordsearch)\n"
        " ORDER BY descricao");
    p.banco = *banco;
    return p;
}

}  // namespace korva::modalidades
