#pragma once
// The words a bank's file describes its page with: the names of the parts' controls that the
// pages of one design share (slip, tax panels, favoured party), a control named for one
// sub-page, options from a code table, the PIX sub-page's controls and the lookup lists'
// panel.
#include "modalities/pages/DescritorBanco.h"

#include <initializer_list>
#include <utility>

namespace korva::modalidades {

using Nomes = QHash<QString, QString>;

// The names of the slip sub-page of the pages that share the older design.
Nomes NomesBoleto(const QString& sufixo, const QString& cadastro);
// The tax panels by role, for the pages that name them with the bank's suffix.
Nomes NomesTributo(const QString& sufixo);
// The favoured panel and the favoured-data panel.
Nomes NomesFavorecido(const QString& sufixo);
// The names of several groups in one.
Nomes Une(std::initializer_list<Nomes> partes);

// Gives a part control of a sub-page (empty: of every sub-page) the bank's name; options the
// page already gave the control under its neutral name follow it.
void Nomeia(DescritorBanco& b, const char* lugar, const char* neutro, const char* nome);
// The options of a choice from a code table, captions as offered.
void OpcoesDaTabela(DescritorBanco& b, const char* controle, const char* tabela);
// The options of a choice as the page offers them.
void AcrescentaOpcoes(DescritorBanco& b, const char* controle, const QStringList& itens,
                      const QStringList& valores);

// The PIX sub-page's controls, under the sub-page's own key so that the credit part's controls
// of the same neutral name keep theirs; options the page gave under `opcoesDe` go to
// `opcoesPara`.
void NomeiaPix(DescritorBanco& b, const char* subPagina,
               std::initializer_list<std::pair<const char*, const char*>> nomes,
               const char* opcoesDe = nullptr, const char* opcoesPara = nullptr);

// The DOC purpose, service-type complement and TED purpose of the pages whose lists come from
// the bank's lookup views, named with the page's suffix.
void NomeiaFinalidadesLista(DescritorBanco& b);

}  // namespace korva::modalidades
