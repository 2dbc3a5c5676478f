#pragma once
// The rules of a title's occurrences apart from any window: how the type decides the
// complement editor, who may use a type and delete an occurrence, and the order in which the
// occurrences that update the title must be deleted.
#include "platform/ui/Dialogs.h"
#include "platform/db/TextoTraduzivel.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace korva::payables {

namespace MsgOcorrencia {
inline constexpr TextoTraduzivel InformeComplemento{
    "OcorrenciaRegras", QT_TRANSLATE_NOOP("OcorrenciaRegras", "Por Favor informe o Complemento!")};
inline constexpr TextoTraduzivel SemPermissaoExcluir{
    "OcorrenciaRegras",
    QT_TRANSLATE_NOOP("OcorrenciaRegras",
                      "Usuário não possui permissão para excluir a Ocorrência !")};
inline constexpr TextoTraduzivel Automatica{
    "OcorrenciaRegras",
    QT_TRANSLATE_NOOP(
        "OcorrenciaRegras",
        "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
        "Vencimento em dias Fixo. Por favor verifique.")};
inline constexpr TextoTraduzivel OrdemExclusao{
    "OcorrenciaRegras", QT_TRANSLATE_NOOP("OcorrenciaRegras",
                                          "Exclusão Não Permitida! As instruções que estão "
                                          "configuradas para atualizar dados do titulo "
                                          "devem ser excluídas de acordo com a ordem de criação "
                                          "das mesmas, a última criada deverá ser "
                                          "a primeira a ser excluída.")};
}  // namespace MsgOcorrencia

// An occurrence type as the rules read it (KORVA_FIN.OCORRENCIA_PAGAR and the user's right).
struct TipoOcorrencia {
    QVariant id;
    QString descricao;
    int complemento = 0;       // 1: the user types a complement
    QString tipoComplemento;   // "D" date, "C" text, "V" none, others typed freely
    QString campoModificacao;  // for "C": "U" title number, "R" bank number, "G" fixed "."
    bool atualizaTitulo = false;
    bool permitido = false;  // PERMISSAO_USUARIO of the connected user
};

// The type with that key, as the connected user sees it; nothing when the key names none.
std::optional<TipoOcorrencia> LeTipoOcorrencia(const QVariant& id);

// What the complement editor becomes when a type is chosen.
struct EstadoComplemento {
    bool habilitado = false;
    QString mascara;               // edit mask; empty: none
    std::optional<QString> texto;  // set into the editor (and so into COMPLEMENTO)
    std::optional<QColor> cor;     // nothing: the colour stays
};

// The type rules for a type the user may use: the complement editor by COMPLEMENTO,
// TIPO_COMPLEMENTO and CAMPO_MODIFICACAO, pre-filled from the title's numbers where the type
// asks for them.
EstadoComplemento RegraComplemento(const TipoOcorrencia& tipo, const QString& numeroTitulo,
                                   const QString& numeroTituloBanco);

// "Operação não permitida! Usuário: "<u>", não tem permissão na oocorrencia a pagar: "<d>".
// Por favor, verifique!" (the type refused on choosing and on posting).
QString MsgTipoNaoPermitido(const QString& usuario, const QString& descricao);
// The same refusal on deleting, which names no type.
QString MsgExclusaoNaoPermitida(const QString& usuario);
// The refusal of an occurrence a logistics occurrence created.
QString MsgOcorrenciaLogistica(const QString& idLogistica);

// The field of the record window a refusal of its post names, which takes the focus.
enum class CampoOcorrencia { Tipo, Complemento };

// A refusal: its message and the kind of dialog that shows it.
struct RecusaOcorrencia {
    QString mensagem;
    ui::MsgDlgType tipo = ui::mtError;
};

// The stored occurrence a deletion is asked for.
struct OcorrenciaGravada {
    qint64 id = 0;
    qint64 titulo = 0;
    QVariant tipo;
    QVariant notaEntrada;  // SEQUENCIAL_NOTA_ENTRADA
    QString origem;
    QString observacao;
    QVariant idLogistica;  // id_ocorrencia_logistica, null when none
};

// The rights of the connected user to delete it (its staff row, then the type): the first
// refusal, or nothing.
std::optional<RecusaOcorrencia> VerificaDireitoExclusao(const OcorrenciaGravada& o,
                                                        const QString& usuario);
// An occurrence a logistics occurrence created is deleted only from there.
std::optional<RecusaOcorrencia> VerificaLogistica(const OcorrenciaGravada& o);
// Before the row goes: an automatic occurrence of the fixed-days due-date rule is refused, and
// an occurrence of a type that updates the title must be the latest such one of the title
// (DATA_CRIACAO, ties broken by the key), as stored now. Runs inside the deletion's
// transaction, with the title's row locked, so two workstations cannot delete past each other.
std::optional<RecusaOcorrencia> VerificaAntesDeExcluir(const OcorrenciaGravada& o);

}  // namespace korva::payables
