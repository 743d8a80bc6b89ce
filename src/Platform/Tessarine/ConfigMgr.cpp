/*
 * Holds the singleton's one explicit instantiation, which the header declares extern.
 */
#include "Tessarine/ConfigMgr.h"

template class Corlith::CSingleton<tessarine::CConfigMgr>;
