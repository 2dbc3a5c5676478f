#pragma once
// The bar-code reader of the modality window: the workstation's settings applied to the port,
// opening it, and the field a code read goes to.
#include "modalities/codes/Recusa.h"
#include "platform/db/TextoTraduzivel.h"
#include "platform/serial/PortaSerial.h"

#include <QString>
#include <optional>
#include <variant>

namespace korva::modalidades {

inline constexpr TextoTraduzivel kMsgLeitorNaoAbriu{
    "LeitorCodBar",
    QT_TRANSLATE_NOOP(
        "LeitorCodBar",
        "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
        "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!")};
inline constexpr TextoTraduzivel kMsgInformeBanco{
    "LeitorCodBar",
    QT_TRANSLATE_NOOP("LeitorCodBar",
                      "Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!")};
inline constexpr TextoTraduzivel kLeitorAtivado{
    "LeitorCodBar", QT_TRANSLATE_NOOP("LeitorCodBar", "Leitor CodBar ativado")};
inline constexpr TextoTraduzivel kLeitorDesativado{
    "LeitorCodBar", QT_TRANSLATE_NOOP("LeitorCodBar", "Leitor CodBar desativado")};

// The reader's row of the workstation's peripheral settings (null columns as nullopt).
struct ParametrosLeitor {
    QString porta_leitor;
    std::optional<qint64> bits_segundos_leitor;
    std::optional<qint64> bits_dados_leitor;
    std::optional<double> Bits_Parada_leitor;
    QString Paridade_leitor;
    QString Controle_Fluxo_leitor;
};

// The reader's row of a company and workstation (the name compared in upper case), read from
// korva_pcp.parametro_balanca on "Data_Base"; nullopt when there is none.
std::optional<ParametrosLeitor> LeParametrosLeitor(int codigoEmpresa, const QString& estacao);

// The port's settings after the row: the port name; a speed of 2400, 4800, 9600, 14400,
// 19200 or 38400 (another keeps the current one); 5 to 8 data bits (another keeps them); stop
// bits 1, 1.5, else two; parity "Nenhum", "Par", "Ímpar", "Marca", else space; flow "Nenhum",
// "Hardware", "Software", else as it was.
serial::ConfigPorta AplicaParametrosLeitor(serial::ConfigPorta atual, const ParametrosLeitor& p);

// Opening the reader as the window shows: the port is closed; with no settings row it stays
// closed and nothing is said; else the settings are applied and the port opened. A failure
// gives the reader's message, the port closed.
std::optional<Recusa> AbreLeitorCodBar(serial::PortaSerial& porta,
                                       const std::optional<ParametrosLeitor>& parametros);

// The label beside every reader indicator.
inline QString LegendaLeitor(bool aberto) {
    return aberto ? kLeitorAtivado : kLeitorDesativado;
}

// Where a code read goes: the bar-code field of the record's paying bank and payment form
// ("11" bills and taxes with bar code; bank 237 by its remittance layout).
struct DestinoCodigoLido {
    QString campo;   // the field's object name
    QString codigo;  // the packet without surrounding blanks
};
// A blank packet goes nowhere (nullopt, no message); a bank without a page, or none, gives
// "Informe o Banco".
std::variant<std::monostate, DestinoCodigoLido, Recusa> DestinoDoCodigoLido(
    std::optional<int> bancoModalidade, const QString& modalidadePagamento,
    const QString& leiautePagfor, const QString& pacote);

}  // namespace korva::modalidades
