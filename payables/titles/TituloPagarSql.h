#pragma once
// The statements of the payable titles: the insert and update of the title row from one column
// table, the list with its computed columns and optional criteria blocks, and the small reads
// of the list and detail windows. Every value goes in as a :NAME parameter.
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace korva::payables::sql {

// One written column of the title row.
struct ColunaTitulo {
    const char* nome;
    bool naAtualizacao;  // the update writes it (else the stored value stays)
    enum Regra {
        Valor,
        Dia,
        ZeroSeNulo,
        PontoSeNulo,
        ZeroSeNuloNaInclusao,
        ZeroSeNuloNaAtualizacao
    };
    Regra regra;
};
const std::vector<ColunaTitulo>& ColunasTitulo();

QStringList InsereTitulo();
// Finds the row by its old key and the row version read with it; a row changed or deleted by
// someone else since is refused with MsgTituloAlterado.
QStringList AtualizaTitulo();
QStringList ExcluiTitulo();
inline constexpr TextoTraduzivel MsgTituloAlterado{
    "TituloPagarSql",
    QT_TRANSLATE_NOOP(
        "TituloPagarSql",
        "ATENÇÃO! Operação Cancelada, este título foi alterado ou excluído por outro processo!")};

// Q_TituloPagar: the titles with their computed columns and the criteria blocks.
QStringList Lista();
// The list is read a page at a time: first the keys of its titles in its order, then the rows
// of each page. ChavesDaLista makes the key statement of the list's text as the window left it
// (its blocks switched, its field search, the filter and the ordering after the markers):
// only the titles' table and the tables the criteria name when nothing but the criteria
// chooses and orders the titles, the whole list's keys otherwise. PaginaDaLista makes the
// statement of one page, the titles of :CHAVES_PAGINA, which looks each of them up in the side
// tables: for a page of a few keys. PaginaGrandeDaLista makes the statement of a page of many,
// which reads the side tables whole.
QString ChavesDaLista(const QString& lista);
QString PaginaDaLista(const QString& lista);
QString PaginaGrandeDaLista(const QString& lista);
inline const QString kParametroPagina = QStringLiteral("CHAVES_PAGINA");
// Q_Empresa: the companies the user may use, and the row 0 "<Todas>".
QString Empresas();
// The species a new title takes: the user's, "DUP" first, then "TIT", then any other.
QString EspeciePadrao();
// A row when the contract :CONTRATO is of a type FO, DP or CG and of the supplier :FORNECEDOR
// or of none.
QString ContratoDoFornecedor();

// What the title window's show reads once: the server's day (first column), whether the
// configuration exists (second) and the configuration row (from the third on).
QString ConfiguracaoEHoje();

// The stored title read again whole (RecarregaTitulo), with the values of the day.
QString RecarregaTitulo();

// The payment history of a title (Q_Baixa), five kinds of rows, with the marker "/*FILTRO*/"
// in the bank payments' condition; SEM_MODALIDADE is 1 on every row but a bank payment made
// under a payment modality.
QString HistoricoPagamento();
// The currency symbols of the history's summary: national, first foreign and the title's.
QString CifrasResumo();
// The approval trail (Q_HistoricoAprovacao), the entry invoices (Q_NotaEntrada), the settlement
// cancellations (Q_HistoricoCancelamento) and the settled totals (Q_Resumo).
QString HistoricoAprovacao();
QString NotasEntrada();
QString HistoricoCancelamento();
QString Resumo();

}  // namespace korva::payables::sql
