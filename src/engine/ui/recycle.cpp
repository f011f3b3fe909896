#include "engine/ui/recycle.h"

#include <algorithm>
#include <cmath>

#include "engine/instantiate.h"
#include "engine/log.h"
#include "engine/ui/widget.h"

namespace engine::ui {
namespace {

// The view of the nearest scroll view (or panel) above obj, in obj's space.
bool ViewIn(const GameObject& obj, Vector2& mn, Vector2& mx) {
    const GameObject* parent = engine::detail::ParentObject(obj);
    const Panel* p = parent ? Panel::Find(*parent) : nullptr;
    if (!p) return false;
    const engine::Rect clip = p->finalClipRect();
    const Transform& pt = p->transform();
    const Transform& t = obj.transform();
    const Vector3 a = t.InverseTransformPoint(pt.TransformPoint(Vector3(clip.xMin(), clip.yMin(), 0)));
    const Vector3 b = t.InverseTransformPoint(pt.TransformPoint(Vector3(clip.xMax(), clip.yMax(), 0)));
    mn = Vector2::Min(Vector2(a), Vector2(b));
    mx = Vector2::Max(Vector2(a), Vector2(b));
    return true;
}

ScrollView* ScrollViewAbove(const GameObject& obj) {
    const GameObject* parent = engine::detail::ParentObject(obj);
    return parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
}

// Content-space bounds to the scroll view's (panel's) space.
void ToPanelSpace(const GameObject& obj, const ScrollView& sv, Vector2 cmin, Vector2 cmax, Vector2& mn,
                  Vector2& mx) {
    const Vector3 a = sv.transform().InverseTransformPoint(obj.transform().TransformPoint(Vector3(cmin)));
    const Vector3 b = sv.transform().InverseTransformPoint(obj.transform().TransformPoint(Vector3(cmax)));
    mn = Vector2::Min(Vector2(a), Vector2(b));
    mx = Vector2::Max(Vector2(a), Vector2(b));
}

// The first line whose span reaches into the view: line i spans base + rect - i * step vertically
// (base + rect + i * step horizontally); a line that only touches the view's edge is outside.
int FirstLine(bool horizontal, float base, float rectMin, float rectMax, float viewMin, float viewMax,
              float step) {
    if (step <= 0) return 0;
    const double k = horizontal ? (viewMin - (base + rectMax)) / step : ((base + rectMin) - viewMax) / step;
    const double first = std::floor(k) + 1;
    return first < 0 ? 0 : static_cast<int>(std::min(first, 1e9));
}

}  // namespace

// ---- RecycleList ----------------------------------------------------------------------------------

bool RecycleList::horizontal() const {
    const ScrollView* sv = ScrollViewAbove(gameObject());
    return sv && sv->movement == ScrollMovement::Horizontal;
}

float RecycleList::step() const {
    const float size = rowSize > 0 ? rowSize : (horizontal() ? templateRect_.width : templateRect_.height);
    return size + spacing;
}

bool RecycleList::ViewInContent(Vector2& mn, Vector2& mx) const {
    return ViewIn(gameObject(), mn, mx);
}

int RecycleList::WantedRows() const {
    Vector2 mn, mx;
    const float s = step();
    if (s <= 0) {
        // Rows without a size would all be in view: one is enough to show something.
        Log::Warning("RecycleList on '" + gameObject().name() + "': rows have no size");
        return std::min(count_, 1);
    }
    if (!ViewInContent(mn, mx)) return count_;
    const float view = horizontal() ? mx.x - mn.x : mx.y - mn.y;
    const double wanted = std::ceil(view / s) + 2;
    return std::min(count_, static_cast<int>(std::min(wanted, 1e6)));
}

void RecycleList::ClearRows() {
    for (Row& r : rows_) {
        if (GameObject* obj = r.object.get()) {
            obj->SetActive(false);
            Destroy(obj);
        }
    }
    rows_.clear();
}

void RecycleList::Measure(GameObject& row) {
    base_ = row.transform().localPosition();
    if (const Widget* w = row.GetComponent<Widget>()) templateRect_ = w->localRect();
}

void RecycleList::Bind(GameObject& row) {
    const Ref<RecycleList> self(this);
    EventListener::Get(row)->onClick.Add([self](Ref<GameObject> obj) {
        if (!self || !obj) return;
        self->onClick.Invoke(obj, self->IndexOf(*obj));
    });
}

void RecycleList::Spawn(int n) {
    while (static_cast<int>(rows_.size()) < n) {
        GameObject* clone = nullptr;
        if (GameObject* src = source_.get()) {
            clone = Instantiate(*src, &transform());
        } else if (!rows_.empty() && rows_.front().object) {
            clone = Instantiate(*rows_.front().object, &transform());
        }
        if (!clone) return;
        clone->SetActive(false);
        Bind(*clone);
        rows_.push_back({Ref<GameObject>(clone), -1});
    }
}

void RecycleList::Init(GameObject& rowTemplate, int count, float startPos) {
    ClearRows();
    source_ = Ref<GameObject>(&rowTemplate);
    Measure(rowTemplate);
    if (&rowTemplate.transform() != &transform() && rowTemplate.transform().parent() != &transform()) {
        // A template elsewhere: rows start at this object's origin.
        base_ = Vector3();
    }
    Begin(count, startPos);
}

void RecycleList::Init(const Template& tmpl, int count, float startPos) {
    ClearRows();
    source_.reset();
    GameObject* first = Instantiate(tmpl, &transform());
    if (!first) return;
    first->SetActive(false);
    Measure(*first);
    Bind(*first);
    rows_.push_back({Ref<GameObject>(first), -1});
    Begin(count, startPos);
}

void RecycleList::Init(int count, float startPos) {
    if (GameObject* t = rowTemplate.get()) Init(*t, count, startPos);
}

void RecycleList::Begin(int count, float startPos) {
    count_ = std::max(0, count);
    Spawn(WantedRows());
    if (ScrollView* sv = ScrollViewAbove(gameObject())) {
        sv->SetContent(this, this);
        if (!hooked_) {
            const Ref<RecycleList> self(this);
            sv->onMoved.Add([self] {
                if (self) self->UpdateRows(false);
            });
            hooked_ = true;
        }
        if (horizontal())
            sv->SetDragAmount(startPos, 0);
        else
            sv->SetDragAmount(0, startPos);
    }
    UpdateRows(false);
}

void RecycleList::SetCount(int count) {
    count_ = std::max(0, count);
    Spawn(WantedRows());
    if (ScrollView* sv = ScrollViewAbove(gameObject())) sv->RestrictWithinBounds(true);
    UpdateRows(false);
}

int RecycleList::IndexOf(const GameObject& row) const {
    for (const Row& r : rows_)
        if (r.object.get() == &row) return r.index;
    return -1;
}

void RecycleList::Place(GameObject& row, int index) {
    const float offset = static_cast<float>(index) * step();
    Vector3 p = base_;
    if (horizontal())
        p.x += offset;
    else
        p.y -= offset;
    row.transform().SetLocalPosition(p);
}

bool RecycleList::GetContentBounds(Vector2& mn, Vector2& mx) const {
    const ScrollView* sv = ScrollViewAbove(gameObject());
    if (!sv || count_ <= 0) return false;
    const float span = static_cast<float>(count_ - 1) * step();
    Vector2 cmin(base_.x + templateRect_.xMin(), base_.y + templateRect_.yMin());
    Vector2 cmax(base_.x + templateRect_.xMax(), base_.y + templateRect_.yMax());
    if (horizontal())
        cmax.x += span;
    else
        cmin.y -= span;
    ToPanelSpace(gameObject(), *sv, cmin, cmax, mn, mx);
    return true;
}

void RecycleList::UpdateRows(bool refreshAll) {
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const Row& r) { return !r.object; }),
                rows_.end());
    const int n = static_cast<int>(rows_.size());
    int first = 0;
    Vector2 mn, mx;
    if (ViewInContent(mn, mx)) {
        first =
            horizontal()
                ? FirstLine(true, base_.x, templateRect_.xMin(), templateRect_.xMax(), mn.x, mx.x, step())
                : FirstLine(false, base_.y, templateRect_.yMin(), templateRect_.yMax(), mn.y, mx.y, step());
    }
    first = std::clamp(first, 0, std::max(0, count_ - n));
    const int last = std::min(count_, first + n);  // exclusive

    std::vector<bool> shown(static_cast<std::size_t>(std::max(0, last - first)), false);
    std::vector<Row*> free;
    for (Row& r : rows_) {
        if (r.index >= first && r.index < last && !shown[static_cast<std::size_t>(r.index - first)]) {
            shown[static_cast<std::size_t>(r.index - first)] = true;
        } else {
            free.push_back(&r);
        }
    }
    std::vector<Row*> refresh;
    std::size_t next = 0;
    for (int i = first; i < last; ++i) {
        if (shown[static_cast<std::size_t>(i - first)] || next >= free.size()) continue;
        Row* r = free[next++];
        r->index = i;
        refresh.push_back(r);
    }
    for (; next < free.size(); ++next) {
        free[next]->index = -1;
        if (GameObject* obj = free[next]->object.get(); obj && obj->activeSelf()) obj->SetActive(false);
    }
    if (refreshAll) {
        refresh.clear();
        for (Row& r : rows_)
            if (r.index >= 0) refresh.push_back(&r);
    }
    std::sort(refresh.begin(), refresh.end(), [](const Row* a, const Row* b) { return a->index < b->index; });
    for (Row* r : refresh) {
        GameObject* obj = r->object.get();
        if (!obj) continue;
        Place(*obj, r->index);
        if (!obj->activeSelf()) obj->SetActive(true);
        onRefresh.Invoke(r->object, r->index);
    }
}

void RecycleList::LateUpdate() {
    if (!rows_.empty()) UpdateRows(false);
}

// ---- RecycleGrid ----------------------------------------------------------------------------------

bool RecycleGrid::horizontal() const {
    const ScrollView* sv = ScrollViewAbove(gameObject());
    return sv && sv->movement == ScrollMovement::Horizontal;
}

bool RecycleGrid::ViewInContent(Vector2& mn, Vector2& mx) const {
    return ViewIn(gameObject(), mn, mx);
}

void RecycleGrid::Collect() {
    if (collected_) return;
    collected_ = true;
    for (Transform* child : transform().children()) {
        if (RecycleCell* cell = child->gameObject().GetComponent<RecycleCell>()) {
            if (cells_.empty()) {
                base_ = child->localPosition();
                if (const Widget* w = child->gameObject().GetComponent<Widget>()) cellRect_ = w->localRect();
            }
            cells_.emplace_back(cell);
        }
    }
    bound_.assign(cells_.size(), -1);
}

std::vector<RecycleCell*> RecycleGrid::cells() {
    Collect();
    std::vector<RecycleCell*> out;
    for (const Ref<RecycleCell>& c : cells_)
        if (RecycleCell* cell = c.get()) out.push_back(cell);
    return out;
}

void RecycleGrid::Hook() {
    if (hooked_) return;
    if (ScrollView* sv = ScrollViewAbove(gameObject())) {
        sv->SetContent(this, this);
        const Ref<RecycleGrid> self(this);
        sv->onMoved.Add([self] {
            if (self) self->UpdateCells(false);
        });
        hooked_ = true;
    }
}

void RecycleGrid::ClearItem() {
    items_.clear();
    UpdateCells(false);
}

void RecycleGrid::AddItem(std::shared_ptr<RowData> row) {
    if (!row) return;
    row->index = static_cast<int>(items_.size());
    items_.push_back(std::move(row));
}

bool RecycleGrid::GetContentBounds(Vector2& mn, Vector2& mx) const {
    const ScrollView* sv = ScrollViewAbove(gameObject());
    if (!sv || items_.empty()) return false;
    const int perLine = std::max(1, columns);
    const int lines = (static_cast<int>(items_.size()) + perLine - 1) / perLine;
    const int across = std::min(perLine, static_cast<int>(items_.size()));
    Vector2 cmin(base_.x + cellRect_.xMin(), base_.y + cellRect_.yMin());
    Vector2 cmax(base_.x + cellRect_.xMax(), base_.y + cellRect_.yMax());
    if (horizontal()) {
        cmax.x += static_cast<float>(lines - 1) * cellWidth;
        cmin.y -= static_cast<float>(across - 1) * cellHeight;
    } else {
        cmax.x += static_cast<float>(across - 1) * cellWidth;
        cmin.y -= static_cast<float>(lines - 1) * cellHeight;
    }
    ToPanelSpace(gameObject(), *sv, cmin, cmax, mn, mx);
    return true;
}

void RecycleGrid::UpdateCells(bool refreshAll) {
    Collect();
    Hook();
    const int perLine = std::max(1, columns);
    const int cellCount = static_cast<int>(cells_.size());
    const int total = static_cast<int>(items_.size());
    int firstLine = 0;
    Vector2 mn, mx;
    if (ViewInContent(mn, mx)) {
        firstLine =
            horizontal()
                ? FirstLine(true, base_.x, cellRect_.xMin(), cellRect_.xMax(), mn.x, mx.x, cellWidth)
                : FirstLine(false, base_.y, cellRect_.yMin(), cellRect_.yMax(), mn.y, mx.y, cellHeight);
    }
    // Keep the window within the items, whole lines at a time.
    const int linesHeld = std::max(1, cellCount / perLine);
    const int totalLines = (total + perLine - 1) / perLine;
    firstLine = std::clamp(firstLine, 0, std::max(0, totalLines - linesHeld));
    const int first = firstLine * perLine;
    for (int k = 0; k < cellCount; ++k) {
        RecycleCell* cell = cells_[static_cast<std::size_t>(k)].get();
        if (!cell) continue;
        GameObject& obj = cell->gameObject();
        const int item = first + k;
        if (item >= total || k >= linesHeld * perLine) {
            bound_[static_cast<std::size_t>(k)] = -1;
            if (obj.activeSelf()) obj.SetActive(false);
            continue;
        }
        const int line = item / perLine;
        const int col = item % perLine;
        Vector3 p = base_;
        if (horizontal()) {
            p.x += static_cast<float>(line) * cellWidth;
            p.y -= static_cast<float>(col) * cellHeight;
        } else {
            p.x += static_cast<float>(col) * cellWidth;
            p.y -= static_cast<float>(line) * cellHeight;
        }
        obj.transform().SetLocalPosition(p);
        if (!obj.activeSelf()) obj.SetActive(true);
        if (refreshAll || bound_[static_cast<std::size_t>(k)] != item) {
            bound_[static_cast<std::size_t>(k)] = item;
            RowData& row = *items_[static_cast<std::size_t>(item)];
            const Ref<RecycleCell> alive(cell);
            detail::InvokeHandler(*cell, "UpdateData", [&] {
                cell->SetIndex(item);
                cell->UpdateData(row);
            });
        }
    }
}

void RecycleGrid::Start() {
    Hook();
}

void RecycleGrid::LateUpdate() {
    if (collected_ && !items_.empty()) UpdateCells(false);
}

}  // namespace engine::ui
