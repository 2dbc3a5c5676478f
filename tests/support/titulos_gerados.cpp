/*
 * Fills a database with payable titles by running one SQL script with its three markers filled in.
 * The script copies a single existing title once for each number g of a series and derives the
 * varying columns from g, mostly by remainders, so a given g gets the same amounts, flags and
 * companies in every run while the dates move with the current day. Payments, settlements,
 * reversals, approvals and the other dependent rows are then added for chosen multiples of g,
 * after the titles they refer to, and the tables are analysed last so the planner sees the new
 * rows.
 */
#include "tests/support/titulos_gerados.h"

#include "tests/support/testdb.h"

#include <string>

namespace korva::test {

namespace {

// Replaces every occurrence of `de` in a copy of the text, leaving the caller's untouched: "@B +
// g" with "@B" and "2000000" gives "2000000 + g". `de` must not be empty, since an empty string is
// found at every position and the loop would not end.
std::string substitui(std::string s, const std::string& de, const std::string& para) {
    // The search resumes after the inserted text, so a replacement that contains `de` is not
    // replaced again.
    for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size()))
        s.replace(p, de.size(), para);
    return s;
}

// The model is the demo's maintenance title (company 1, national currency); each generated
// title changes what the list's values depend on by its number g.
const char* kGera = R"__(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, codigo_indice)
SELECT g, 'Empresa Gerada ' || g, 'Gerada ' || g, lpad(g::text, 14, '0'), 1 FROM generate_series(3, @K) g
ON CONFLICT DO NOTHING;
INSERT INTO korva.usuario_empresa (login, codigo_empresa)
SELECT DISTINCT u.login, g FROM generate_series(1, @K) g
 CROSS JOIN (VALUES (CAST(current_user AS varchar)), ('korva_user')) u(login)
ON CONFLICT DO NOTHING;
CREATE TEMP TABLE modelo_gerado AS SELECT * FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 880113;
DO $gera$
DECLARE cols text;
BEGIN
  SELECT string_agg(CASE column_name
      WHEN 'sequencial_titulo_pagar' THEN '@B + g'
      WHEN 'numero_titulo' THEN '''G'' || g'
      WHEN 'codigo_empresa' THEN '1 + g % @K'
      WHEN 'codigo_empresa_local' THEN 'CASE WHEN g % 7 = 0 THEN 1 + (g / 7) % @K ELSE 1 + g % @K END'
      WHEN 'data_vencimento' THEN 'current_date - 200 + g % 400'
      WHEN 'data_vencimento_original' THEN 'current_date - 200 + g % 400 - CASE WHEN g % 11 = 0 THEN 3 ELSE 0 END'
      WHEN 'data_baixa' THEN 'CASE WHEN g % 5 = 0 THEN current_date - g % 30 END'
      WHEN 'valor' THEN 'round(100 + (g * 37 % 100000) / 100.0, 2)'
      WHEN 'multa' THEN 'CASE WHEN g % 3 = 0 THEN round((100 + (g * 37 % 100000) / 100.0) * 0.02, 2) ELSE 0 END'
      WHEN 'mora_diaria' THEN 'CASE WHEN g % 4 = 0 THEN 0.37 ELSE 0 END'
      WHEN 'desconto' THEN 'CASE WHEN g % 12 = 0 THEN 12.34 WHEN g % 6 = 0 THEN 5 ELSE 0 END'
      WHEN 'tipo_desconto' THEN 'CASE WHEN g % 12 = 0 THEN ''V'' ELSE ''P'' END'
      WHEN 'data_desconto' THEN 'CASE WHEN g % 6 = 0 THEN current_date + g % 20 - 10 END'
      WHEN 'desconto_diario' THEN 'CASE WHEN g % 9 = 0 THEN 0.15 ELSE 0 END'
      WHEN 'abatimento' THEN 'CASE WHEN g % 10 = 0 THEN 10 ELSE 0 END'
      WHEN 'valor_juros' THEN 'CASE WHEN g % 13 = 0 THEN 7.5 ELSE 0 END'
      WHEN 'taxa_boleto' THEN 'CASE WHEN g % 8 = 0 THEN 3.9 ELSE 0 END'
      WHEN 'codigo_indice' THEN 'CASE WHEN g % 17 = 0 THEN 2 WHEN g % 19 = 0 THEN 3 ELSE 1 END'
      WHEN 'origem' THEN 'CASE WHEN g % 23 = 0 THEN ''T'' ELSE origem END'
      WHEN 'situacao_aprovacao' THEN '(ARRAY[''N'', ''V'', ''A'', ''R''])[1 + g % 4]'
      ELSE quote_ident(column_name) END, ', ' ORDER BY ordinal_position) INTO cols
    FROM information_schema.columns
   WHERE table_schema = 'korva_fin' AND table_name = 'titulo_pagar';
  EXECUTE 'INSERT INTO korva_fin.titulo_pagar SELECT ' || cols ||
          ' FROM modelo_gerado, generate_series(1, @N) g';
END $gera$;
DROP TABLE modelo_gerado;
-- Exchange contracts of some contract titles in dollars.
INSERT INTO korva_fin.contrato_cambio (id_contrato_cambio, sequencial_titulo_pagar, valor_cambio)
SELECT @B + g, @B + g, 5.4321 FROM generate_series(1, @N) g WHERE g % 23 = 0 AND g % 2 = 0;
-- Bank payments: one before today on every third title, a second after today on every
-- seventh of those.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, codigo_conta_corrente, codigo_especie,
       documento, data, usuario)
SELECT @B + g, 1 + g % 2, 'TED', 'D' || g, current_date - g % 10, 'ana_souza' FROM generate_series(1, @N) g WHERE g % 3 = 0;
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
       sequencial_movimento_bancario, data, codigo_tipo_baixa, usuario, valor_bruto, valor_liquido)
SELECT @B + g, @B + g, @B + g, current_date - g % 10, 'PG', 'ana_souza',
       round((100 + (g * 37 % 100000) / 100.0) / 3, 2), round((100 + (g * 37 % 100000) / 100.0) / 3, 2)
  FROM generate_series(1, @N) g WHERE g % 3 = 0;
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data,
       codigo_tipo_baixa, usuario, valor_bruto, valor_liquido)
SELECT 2 * @B + g, @B + g, current_date + 2, 'PG', 'ana_souza', 10.01, 10.01
  FROM generate_series(1, @N) g WHERE g % 21 = 0;
-- Invoice settlements.
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa,
       usuario, valor_bruto, valor_liquido, origem_lancamento)
SELECT @B + g, @B + g, current_date - 1, 'CP', 'ana_souza', 20.02, 20.02, 'PAG'
  FROM generate_series(1, @N) g WHERE g % 11 = 0;
-- Reversals: a reversed payment before today, its reversal before or after today.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, codigo_conta_corrente, codigo_especie,
       documento, data, usuario)
SELECT 3 * @B + g, 1, 'EST', 'E' || g, current_date - 5, 'ana_souza' FROM generate_series(1, @N) g WHERE g % 29 = 0;
INSERT INTO korva_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_bancario, data, usuario)
SELECT @B + g, 3 * @B + g, CASE WHEN g % 58 = 0 THEN current_date + 3 ELSE current_date - 4 END, 'ana_souza'
  FROM generate_series(1, @N) g WHERE g % 29 = 0;
INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar,
       sequencial_movimento_bancario, codigo_tipo_baixa, valor_bruto, valor_liquido)
SELECT @B + g, @B + g, 3 * @B + g, 'PG', 33.03, 33.03 FROM generate_series(1, @N) g WHERE g % 29 = 0;
-- Approvals, modalities and electronic payments awaiting an answer.
INSERT INTO korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)
SELECT @B + g, 'V', 'korva_owner', current_date - 3 + time '10:00' FROM generate_series(1, @N) g WHERE g % 4 = 0
UNION ALL
SELECT @B + g, 'A', 'ana_souza', current_date - 2 + time '11:00' FROM generate_series(1, @N) g WHERE g % 8 = 0;
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
       descricao_modalidade, valor)
SELECT @B + g, @B + g, 'PIX', 1 FROM generate_series(1, @N) g WHERE g % 5 = 0
UNION ALL
SELECT 2 * @B + g, @B + g, 'TED', 1 FROM generate_series(1, @N) g WHERE g % 10 = 0;
INSERT INTO korva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, retorno)
SELECT @B + g, @B + g, NULL FROM generate_series(1, @N) g WHERE g % 31 = 0;
ANALYZE korva_fin.titulo_pagar; ANALYZE korva_fin.pagamento_titulo; ANALYZE korva_fin.pagamento_fatura;
ANALYZE korva_fin.estorno_pagamento; ANALYZE korva_fin.estorno_pagamento_titulo;
ANALYZE korva_fin.movimento_bancario; ANALYZE korva_fin.titulo_pagar_aprovacao;
ANALYZE korva_fin.titulo_pagar_modalidade; ANALYZE korva_fin.item_pagamento_eletronico;
ANALYZE korva_fin.contrato_cambio; ANALYZE korva.usuario_empresa; ANALYZE korva_fis.empresa;
)__";

}  // namespace

// The role on `c` must be able to write to the tables of the three schemas and create a temporary
// table. The model title has to exist: without it the copy yields no titles. Keys start from the
// same base on each call, so a second call on one database repeats them. With two companies, g =
// 12 gives title 2000012 for company 1, due 188 days ago, worth 104.44 with a fine of 2.09, a
// fixed discount of 12.34, and a payment of 34.81 dated two days ago.
void geraTitulosPagar(PGconn* c, int quantidade, int empresas) {
    // The markers are filled in as text because the script holds many statements and a DO block,
    // which cannot take query parameters. The values are plain integers, so they need no quoting
    // and the order of the replacements does not matter.
    std::string sql = substitui(kGera, "@N", std::to_string(quantidade));
    // At least two, as the script divides by @K and spreads titles over companies 1 to @K. With 2
    // the series from 3 is empty and no company is created; with 5, companies 3, 4 and 5 are added
    // and g = 9 falls to company 5.
    sql = substitui(sql, "@K", std::to_string(empresas < 2 ? 2 : empresas));
    // The base also keeps second rows in a table apart from the first ones: title 2000021 has
    // payments 2000021 and 4000021, and reversal movements start above 6000000. The payment ranges
    // stay separate up to 2,000,000 titles.
    exec(c, substitui(sql, "@B", std::to_string(kTituloGerado)));
}

}  // namespace korva::test
