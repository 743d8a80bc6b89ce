#pragma once

namespace Patrolvue {

// The pages of the page dialog, as every page's signalChangePage names them.
enum PageType : int {
    NoPage = 0, // before the first switch
    HomePage = 1,
    ResultPage = 2,
    DetailPage = 3,
};

} // namespace Patrolvue
