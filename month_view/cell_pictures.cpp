#include "month_view/cell_pictures.h"

#include <QHash>
#include <array>

#include "runtime/drawing_board.h"

namespace {

// A month of cells takes 31 pictures (one more for the selection); about a
// year of them is some 4 MB at one screen pixel a board pixel.
constexpr qsizetype kPicturesKept = 400;

QHash<CellPictureKey, CellPicture>& Pictures() {
  static QHash<CellPictureKey, CellPicture> pictures;
  return pictures;
}

// The cells known to be erased, valid while the board's change stamp is the
// one noted after the last erasing or drawing of a cell.
struct ErasedCells {
  quint64 stamp = 0;
  QRgb background = 0;
  std::array<bool, 64> erased{};
};
ErasedCells erasedCells;

}  // namespace

size_t qHash(const CellPictureKey& key, size_t seed) {
  const CellContents& c = key.contents;
  return qHashMulti(seed, c.day, c.numberInk, c.pair, c.officer, c.badgeMark, c.anniversary, c.lowerLine,
                    c.lowerLineInk, c.pairsShown, c.officerShown, key.interior, key.cellWidth, key.ratio,
                    key.phase.x(), key.phase.y(), key.font);
}

const CellPicture* FindCellPicture(const CellPictureKey& key) {
  const auto& pictures = Pictures();
  const auto found = pictures.constFind(key);
  return found == pictures.constEnd() ? nullptr : &found.value();
}

void KeepCellPicture(const CellPictureKey& key, CellPicture picture) {
  auto& pictures = Pictures();
  if (pictures.size() >= kPicturesKept) pictures.clear();
  pictures.insert(key, std::move(picture));
}

void ForgetCellPictures() { Pictures().clear(); }

void NoteCellsErased(const DrawingBoard& board, int cells) {
  erasedCells.erased.fill(false);
  for (int cell = 0; cell < cells && cell < static_cast<int>(erasedCells.erased.size()); ++cell)
    erasedCells.erased[static_cast<size_t>(cell)] = true;
  erasedCells.background = board.BackgroundColour().rgb();
  erasedCells.stamp = board.ChangeStamp();
}

bool CellStillErased(const DrawingBoard& board, int cell) {
  return board.ChangeStamp() == erasedCells.stamp && board.BackgroundColour().rgb() == erasedCells.background &&
         cell >= 0 && cell < static_cast<int>(erasedCells.erased.size()) &&
         erasedCells.erased[static_cast<size_t>(cell)];
}

void NoteCellsDrawn(const DrawingBoard& board, quint64 stampBefore, const std::function<bool(int)>& covered) {
  // Something drawn on the board between the last note and this drawing
  // may have covered any interior.
  if (stampBefore != erasedCells.stamp) erasedCells.erased.fill(false);
  for (int cell = 0; cell < static_cast<int>(erasedCells.erased.size()); ++cell)
    if (erasedCells.erased[static_cast<size_t>(cell)] && covered(cell)) erasedCells.erased[static_cast<size_t>(cell)] = false;
  erasedCells.stamp = board.ChangeStamp();
}
