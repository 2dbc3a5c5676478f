#pragma once
// The provider endpoint "/loc": a Location is the payload address a dynamic QR code points to.
#include "slips/pix/PixCDPSP.h"

#include <QDateTime>

namespace korva::slips::pix {

enum class TPIXTipoCobranca { tcoNenhuma, tcoCob, tcoCobV };

struct TPIXLocationCobSolicitada {
    TPIXTipoCobranca tipoCob = TPIXTipoCobranca::tcoNenhuma;
    void Clear() { tipoCob = TPIXTipoCobranca::tcoNenhuma; }
    QString AsJSON() const;
};

struct TPIXLocationCompleta {
    qint64 id = 0;
    QString location;
    TPIXTipoCobranca tipoCob = TPIXTipoCobranca::tcoNenhuma;
    QDateTime criacao;
    QString txId;
    void Clear() { *this = TPIXLocationCompleta(); }
    void LerJson(const Json& j, const QString& onde);
};

class TPixEndPointLoc : public TPixEndPoint {
  public:
    explicit TPixEndPointLoc(TPixCDPSP* psp);
    TPIXLocationCobSolicitada& LocSolicitada() { return m_solicitada; }
    const TPIXLocationCompleta& LocCompleta() const { return m_completa; }
    const QString& CopiaECola() const { return m_copiaECola; }
    void Clear() override;
    bool CriarLocation(const QString& txId = {});
    bool ConsultarLocation(const QString& idLocation);

  private:
    void CalcularCopiaECola();
    TPIXLocationCobSolicitada m_solicitada;
    TPIXLocationCompleta m_completa;
    QString m_copiaECola;
};

}  // namespace korva::slips::pix
