/* The entry points of the cattle-purchase module (libkorva_pec.so), as a host program finds
 * them with dlsym. The host calls, in this order: DBSync with its open database connection,
 * Ex_F_OrdemCompra as often as the user opens the purchase-order window, LibExit, then unloads
 * the library.
 *
 * No exception leaves an entry point: a failure is shown in the module's error window and the
 * call returns KORVA_FALHA. */
#ifndef KORVA_PEC_H
#define KORVA_PEC_H

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct pg_conn PGconn;

#ifdef __cplusplus
extern "C" {
#endif

enum {
    KORVA_OK = 0,
    KORVA_NADA_A_EXIBIR = 1,     /* no purchase-order window in this build of the module */
    KORVA_RELOGIO_DIFERENTE = 2, /* the server's clock is more than 3 hours off: not shown */
    KORVA_FALHA = -1             /* failed; the error was shown in the error window */
};

/* Attaches the module to the host's open libpq connection and reads the session parameters the
 * host left in KORVA.KORVA_SESSION (rows named "*BDE*..."). The first and third arguments are
 * not used. A null or closed connection is refused. May be called again at any time. */
int DBSync(void* reservado1, PGconn* conexao, void* reservado2);

/* Opens the purchase-order list window, modal or not. The first argument is not used. */
int Ex_F_OrdemCompra(void* reservado, bool modal);

/* Frees every window and the data module and removes the module's exception handler. */
int LibExit(void);

typedef int (*KorvaDBSync)(void*, PGconn*, void*);
typedef int (*KorvaEx_F_OrdemCompra)(void*, bool);
typedef int (*KorvaLibExit)(void);

#ifdef __cplusplus
}
#endif

#endif
