-- Demo files loaded after the items' add items and installments with keys of their own: the
-- sequences start after every key the plant holds, so an item or installment typed under
-- scripts/run never meets a key that is already taken.
SELECT setval('korva_pec.sq_item_ordem_compra_gado',
              CAST(greatest((SELECT last_value FROM korva_pec.sq_item_ordem_compra_gado),
                       (SELECT coalesce(max(id_item_ordem_compra_gado), 1) FROM korva_pec.item_ordem_compra_gado)) AS bigint));
SELECT setval('korva_pec.sq_forma_pagamento_compra',
              CAST(greatest((SELECT last_value FROM korva_pec.sq_forma_pagamento_compra),
                       (SELECT coalesce(max(id_forma_pagamen_ordem_compra), 1)
                          FROM korva_pec.forma_pagamento_ordem_compra)) AS bigint));
SELECT setval('korva_pec.sq_ordem_compra_tabela_descont',
              CAST(greatest((SELECT last_value FROM korva_pec.sq_ordem_compra_tabela_descont),
                       (SELECT coalesce(max(id_oc_tabela_desconto), 1)
                          FROM korva_pec.ordem_compra_tabela_desconto)) AS bigint));
