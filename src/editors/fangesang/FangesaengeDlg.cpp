/*
 * Opens the shared chant editor on the data set's fan-chant list without the file-list parts, and
 * selects row start when it is positive.
 */
#include "editors/fangesang/FangesaengeDlg.h"

#include "dataset/DataSet.h"

namespace v3 {

CFangesaengeDlg::CFangesaengeDlg(QWidget* parent, int start)
    : CGesangDlg(parent, std::make_unique<CGesangListe<CFangesang>>(Daten().FangesangListe),
                 "Fanges\xC3\xA4nge", false) {
    if (start > 0) WaehleZeile(start);
}

}  // namespace v3
