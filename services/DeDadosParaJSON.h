#pragma once
// Field maps: how one dataset column becomes one field of an outside API's JSON document,
// and the named lists of them for the bank-slip API and the slaughter-traceability API.
// The lists are built when the module loads and freed when it unloads; nothing reads them.
#include <QString>
#include <memory>
#include <vector>

namespace korva::services {

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
  public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon)
        : FNomeColunaDataSet(ANomeColunaDataSet),
          FNomeColunaAPI(ANomeColunaAPI),
          FTipoDoCampoJSON(ATipoDoCampoJSon) {}
    const QString& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const QString& NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetNomeColunaDataSet(const QString& v) { FNomeColunaDataSet = v; }
    void SetNomeColunaAPI(const QString& v) { FNomeColunaAPI = v; }
    void SetTipoDoCampoJSON(TJSONTipoCampo v) { FTipoDoCampoJSON = v; }

  private:
    QString FNomeColunaDataSet;
    QString FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// A list of entries in the order they were added (not sorted, duplicates kept); each entry's
// descriptor belongs to the list.
class MapaCampos {
  public:
    int Count() const { return int(m_itens.size()); }
    const QString& Strings(int i) const { return m_itens.at(i).texto; }
    TDeDadosParaJSON* Objects(int i) const { return m_itens.at(i).objeto.get(); }
    void AddObject(const QString& texto, std::unique_ptr<TDeDadosParaJSON> objeto) {
        m_itens.push_back({texto, std::move(objeto)});
    }
    // How many descriptors are alive in every list (for the check that unloading frees them).
    static int DescritoresVivos();

  private:
    struct Entrada {
        QString texto;
        std::unique_ptr<TDeDadosParaJSON> objeto;
    };
    std::vector<Entrada> m_itens;
};

// The bank-slip API set.
extern MapaCampos* MapaBoletoTitulo;
extern MapaCampos* MapaBoletoImpressao;
extern MapaCampos* MapaBoletoCedente;
extern MapaCampos* MapaBoletoConta;
extern MapaCampos* MapaBoletoConvenio;
// The slaughter-traceability API set.
extern MapaCampos* MapaRastreioOrdem;
extern MapaCampos* MapaRastreioNotaFiscal;
extern MapaCampos* MapaRastreioCarcaca;
extern MapaCampos* MapaRastreioPesagem;
extern MapaCampos* MapaRastreioPesagemSemLote;
extern MapaCampos* MapaRastreioCarcacaLote;
extern MapaCampos* MapaRastreioValidacao;
extern MapaCampos* MapaRastreioLado;

// Building and freeing of both sets; the module's load and unload run them (and a static
// object of the unit does too, as a unit's initialisation and finalisation would).
void CarregaMapasBoleto();
void LiberaMapasBoleto();
void CarregaMapasRastreio();
void LiberaMapasRastreio();

}  // namespace korva::services
