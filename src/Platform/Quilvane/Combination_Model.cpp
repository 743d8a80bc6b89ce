#include "Quilvane/Combination_Model.h"

namespace Quilvane {

CCombination_Model::CCombination_Model(QObject* parent) : QStandardItemModel(parent) {}

} // namespace Quilvane
