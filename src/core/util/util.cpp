/*
 * Offers helpers over the scene tree, arithmetic, random numbers, colours, texts, times and mail
 * links. Most scene helpers first reduce a game object or component to its game object through
 * ObjectOf and do nothing when there is none; private recursive functions then walk the children.
 * Float results of unknown size go through ToIntSaturated, since a plain cast out of range is
 * undefined. The localised time texts depend on the source installed in VxGeneralText, and the
 * support mail on an address set beforehand.
 */
#include "core/util/util.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/util/general_text.h"
#include "core/util/string_format.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/text/parse.h"
#include "engine/text/unicode.h"
#include "engine/text/url.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/widget.h"
#include "engine/utf8.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kPercentF = 0.01f;

// Only ever lowers smallest, so the caller's start value survives when the tree has no panel.
void CollectPanelsDepth(GameObject& root, int& smallest) {
    for (engine::ui::Panel* p : root.GetComponentsInChildren<engine::ui::Panel>(true))
        smallest = std::min(smallest, p->depth);
}

// A child that is neither a game object nor an attached component is ignored, but a parent like
// that leaves p null and the child is detached from its present parent.
void AttachWith(engine::Object* parent, engine::Object* child, engine::Attach mode) {
    GameObject* c = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(child))
        c = go;
    else if (auto* comp = dynamic_cast<engine::Component*>(child); comp && comp->attached())
        c = &comp->gameObject();
    if (!c) return;
    Transform* p = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(parent))
        p = &go->transform();
    else if (auto* comp = dynamic_cast<engine::Component*>(parent); comp && comp->attached())
        p = &comp->transform();
    c->transform().SetParent(p, mode);
    // Position and rotation are relative to the parent, so they are set after the new parent is in
    // place.
    c->transform().SetLocalPosition(Vector3::zero);
    c->transform().SetLocalRotation(engine::Quaternion::identity);
    if (mode == engine::Attach::Reset) c->transform().SetLocalScale(Vector3::one);
}

void DestroyByName(GameObject& obj, std::string_view name) {
    if (obj.name() == name) engine::Destroy(obj);
    // The children are listed before any is destroyed, as destruction may change the list being
    // walked. Each handle is asked again in the loop because an earlier step may have removed its
    // object. The descent goes on below a match.
    std::vector<engine::Ref<GameObject>> kids;
    for (Transform* t : obj.transform().children()) kids.emplace_back(&t->gameObject());
    for (auto& k : kids)
        if (GameObject* g = k.get()) DestroyByName(*g, name);
}

void SetLayerTree(GameObject& obj, int layer) {
    obj.SetLayer(layer);
    for (Transform* t : obj.transform().children()) SetLayerTree(t->gameObject(), layer);
}

// Depth first, the object itself before its children. Unless includeInactive is set, an inactive
// match is passed over and the search continues.
GameObject* FindChildIn(GameObject& obj, std::string_view name, bool includeInactive) {
    if (obj.name() == name && (includeInactive || obj.activeInHierarchy())) return &obj;
    for (Transform* t : obj.transform().children())
        if (GameObject* found = FindChildIn(t->gameObject(), name, includeInactive)) return found;
    return nullptr;
}

}  // namespace

// ---- scene-object tree ---------------------------------------------------------------------------

GameObject* VxUtil::ObjectOf(engine::Object* obj) {
    // A destroyed object counts as null here, so callers need only the one check on the result.
    if (!obj || !obj->alive()) return nullptr;
    if (auto* go = dynamic_cast<GameObject*>(obj)) return go;
    if (auto* comp = dynamic_cast<engine::Component*>(obj); comp && comp->attached())
        return &comp->gameObject();
    return nullptr;
}

GameObject* VxUtil::FindChild(engine::Object* obj, std::string_view name, bool includeInactive) {
    GameObject* go = ObjectOf(obj);
    return go ? FindChildIn(*go, name, includeInactive) : nullptr;
}

// Searches inactive objects too. A missing name is logged as an error, while a null or destroyed
// starting object returns null without a message.
GameObject* VxUtil::FindTemplateChild(engine::Object* under, std::string_view tmpl, std::string_view name) {
    GameObject* go = ObjectOf(under);
    if (!go) return nullptr;
    GameObject* found = FindChildIn(*go, name, true);
    if (!found) ReportTemplateChild(tmpl, name, {});
    return found;
}

// An empty component name means that the child itself is missing; otherwise the child exists and
// lacks that component.
void VxUtil::ReportTemplateChild(std::string_view tmpl, std::string_view name, std::string_view component) {
    const std::string where = "template \"" + std::string(tmpl) + "\"";
    const std::string child = "\"" + std::string(name) + "\"";
    engine::Log::Error(component.empty()
                           ? where + " has no child " + child
                           : where + ": the child " + child + " has no " + std::string(component));
}

GameObject* VxUtil::FindParent(engine::Object* obj, std::string_view name) {
    GameObject* go = ObjectOf(obj);
    // The walk starts at the object itself, so it is its own result when its name matches.
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

void VxUtil::AttachChild(engine::Object* parent, engine::Object* child) {
    AttachWith(parent, child, engine::Attach::Reset);
}

void VxUtil::AttachChildKeepScale(engine::Object* parent, engine::Object* child) {
    AttachWith(parent, child, engine::Attach::ResetKeepScale);
}

void VxUtil::AttachChildWithPanelDepth(engine::Object* parent, engine::Object* child, bool adoptDepth) {
    // The parent's tree is measured before the child joins it.
    GameObject* p = ObjectOf(parent);
    int depth = INT_MAX;
    if (adoptDepth && p) CollectPanelsDepth(*p, depth);
    AttachChild(parent, child);
    GameObject* c = ObjectOf(child);
    if (!adoptDepth || !c) return;
    // All panels under the child get the same depth: parent panels at 5 and 3 put each of them at
    // 3, whatever their order was before.
    for (engine::ui::Panel* panel : c->GetComponentsInChildren<engine::ui::Panel>(true)) panel->depth = depth;
}

void VxUtil::SafeDestroy(engine::Object* obj) {
    if (!obj || !obj->alive()) return;
    // A transform stands for its whole object, so passing one destroys the game object; any other
    // component is destroyed alone and its object stays.
    if (dynamic_cast<GameObject*>(obj) || dynamic_cast<Transform*>(obj)) {
        GameObject* go = ObjectOf(obj);
        if (!go) return;
        // Detached first, so the former parent no longer lists the object, whenever the engine
        // carries out the destruction.
        go->transform().SetParent(nullptr);
        engine::Destroy(go);
        return;
    }
    if (auto* comp = dynamic_cast<engine::Component*>(obj)) engine::Destroy(comp);
}

void VxUtil::DestroyChildren(engine::Object* obj) {
    GameObject* go = ObjectOf(obj);
    if (!go) return;
    Transform& t = go->transform();
    while (t.childCount() > 0) {
        Transform* first = t.GetChild(0);
        GameObject& child = first->gameObject();
        // Detaching is what shortens the list the loop condition reads; relying on the destruction
        // alone would repeat the same child if it took effect later.
        first->SetParent(nullptr);
        engine::Destroy(child);
        if (t.childCount() > 0 && t.GetChild(0) == first) break;  // refused to move: never loop for ever
    }
}

void VxUtil::DestroyChildrenByName(engine::Object* obj, std::string_view name) {
    // The object itself is tested as well, not only what lies below it.
    if (GameObject* go = ObjectOf(obj)) DestroyByName(*go, name);
}

void VxUtil::SetLayer(engine::Object* obj, int layer, bool recursive) {
    GameObject* go = ObjectOf(obj);
    // Layer -1 means leave the layers as they are.
    if (!go || layer == -1) return;
    if (recursive)
        SetLayerTree(*go, layer);
    else
        go->SetLayer(layer);
}

void VxUtil::SetLayerUpward(engine::Object* obj, int layer) {
    GameObject* go = ObjectOf(obj);
    if (!go || layer == -1) return;
    // Runs from the object up to the root and leaves siblings and children alone.
    for (Transform* t = &go->transform(); t; t = t->parent()) t->gameObject().SetLayer(layer);
}

void VxUtil::SetActive(engine::Object* obj, bool active) {
    if (GameObject* go = ObjectOf(obj)) go->SetActive(active);
}

// ---- geometry ------------------------------------------------------------------------------------

bool VxUtil::IsOverlapSphere(Vector3 a, Vector3 b, float radiusA, float radiusB) {
    // Squared lengths avoid a root; spheres that just touch overlap.
    const float r = radiusA + radiusB;
    return (a - b).sqrMagnitude() <= r * r;
}

bool VxUtil::IsInRange(Vector3 a, Vector3 b, float radius) {
    return (a - b).sqrMagnitude() <= radius * radius;
}

bool VxUtil::IsInRangeFlat(Vector3 a, Vector3 b, float radius) {
    // Height is ignored: two points one above the other are at distance 0.
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz <= radius * radius;
}

bool VxUtil::IsOverlapRect(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons: rectangles that share only an edge do not overlap, so x 0 with width 10
    // misses a neighbour starting at x 10.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && a.y + a.height > b.y;
}

// Points from b towards a: a = (3, 5, 4) and b at the origin give (0.6, 0, 0.8). Points closer
// than 1e-5 on the ground plane give exactly zero, which GetFlatLookRotation tests for.
Vector3 VxUtil::GetFlatDirection(Vector3 a, Vector3 b) {
    const Vector3 d(a.x - b.x, 0.0f, a.z - b.z);
    const float length = d.magnitude();
    return length > 1e-5f ? d / length : Vector3::zero;
}

engine::Quaternion VxUtil::GetFlatLookRotation(Vector3 a, Vector3 b) {
    const Vector3 dir = GetFlatDirection(a, b);
    // Without a horizontal direction there is nothing to look along, so the rotation stays
    // neutral.
    return IsZeroVector(dir) ? engine::Quaternion::identity : engine::Quaternion::LookRotation(dir);
}

float VxUtil::GetAngle2D(Vector3 a, Vector3 b) {
    // Degrees from a to b in the x-y plane, within -180 to 180; from (0, 0) to (1, 1) it is 45.
    return std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
}

// Tells on which side of the plane through a and b the vector c lies; 0 means that the three are
// coplanar. Swapping two arguments flips the sign.
int VxUtil::GetTripleProductSign(Vector3 a, Vector3 b, Vector3 c) {
    const float v = Vector3::Dot(Vector3::Cross(a, b), c);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

bool VxUtil::IsZeroVector(Vector3 v) {
    // An exact test without tolerance: a tiny but non-zero vector is not zero.
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// ---- arithmetic ----------------------------------------------------------------------------------

double VxUtil::ApplyPercent(double value, double percent) {
    return (value * percent) * 0.01;
}

double VxUtil::ApplyPercentF(double value, double percent) {
    // The float constant widened to double is slightly below 0.01, so large results differ from
    // ApplyPercent: 100 percent of 1,000,000,000 gives about 999,999,978. The two are not
    // interchangeable.
    return (value * percent) * static_cast<double>(kPercentF);
}

double VxUtil::ReducePercent(double value, double percent) {
    // 200 reduced by 15 percent is 170.
    return value + (value * percent) * -0.01;
}

float VxUtil::ReducePercentF(float value, float percent) {
    return value + (value * percent) * -kPercentF;
}

int VxUtil::CeilPercent(float value, float percent) {
    // Any fraction counts as a whole: 5 percent of 50 is 2.5 and gives 3.
    const float v = std::ceil((value * percent) * kPercentF);
    return ToIntSaturated(v);
}

double VxUtil::GetGrowthRate(double a, double b) {
    // Percent change from a to b: 100 to 150 gives 50. With a = 0 the division yields infinity or
    // NaN, which the caller has to expect.
    return b / a * 100.0 - 100.0;
}

double VxUtil::Lerp(double a, double b, float t) {
    const float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * static_cast<double>(clamped);
}

double VxUtil::LerpUnclamped(double a, double b, double t) {
    return a + (b - a) * t;
}

double VxUtil::CeilTo2Decimals(double value) {
    // Rounds towards positive infinity: 1.231 becomes 1.24, and -1.239 becomes -1.23.
    return std::ceil(value * 100.0) / 100.0;
}

int VxUtil::ToHundredths(float value) {
    // Digits past the second decimal are cut, not rounded: 1.239 gives 123.
    const float v = value * 100.0f;
    return ToIntSaturated(std::trunc(v));
}

int VxUtil::WrapIndex(int n, int m) {
    if (m == 0) throw std::invalid_argument("WrapIndex: the cycle length is 0");
    // n % -1 overflows for INT_MIN; its remainder is 0 anyway.
    const int r = (m == -1) ? 0 : n % m;
    // For n >= 0 and positive m the result lies in 1 to m: with m = 5, 6 gives 1, while 5 and 0
    // both give 5.
    return r == 0 ? m : r;
}

double VxUtil::SeriesTerm(double base, double i, double step) {
    // The increase itself grows by step each time: base 10 and step 2 give 10, 12, 16, 22 for i =
    // 1 to 4.
    return base + (i - 1.0) * i * 0.5 * step;
}

namespace {
// The sum of SeriesTerm for k = 1 .. x.
double SeriesSum(double base, double x, double step) {
    // Closed form built from the sums of k squared and of k, so no loop is needed. Base 10, step 2
    // and x = 3 give (14 - 6) * 2 * 0.5 + 30 = 38, which is 10 + 12 + 16.
    return (x * (x + 1.0) * (2.0 * x + 1.0) / 6.0 - x * (x + 1.0) * 0.5) * step * 0.5 + base * x;
}
}  // namespace

double VxUtil::SumSeriesRange(double base, double from, double to, double step) {
    // Includes the term at from and excludes the one at to: 2 to 4 adds terms 2 and 3, 12 + 16 =
    // 28 in the example above.
    return SeriesSum(base, to - 1.0, step) - SeriesSum(base, from - 1.0, step);
}

double VxUtil::SumQuadraticSeries(double base, double from, double to, double step) {
    // The bounds sit one higher than in SumSeriesRange: from is excluded and to included, so 1 to
    // 3 adds terms 2 and 3.
    return SeriesSum(base, to, step) - SeriesSum(base, from, step);
}

int VxUtil::ToIntSaturated(double value) {
    // NaN fails both range comparisons below and would reach the cast, so it is settled first.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    // In range now; the cast drops the fraction towards zero, so -2.7 gives -2.
    return static_cast<int>(value);
}

// ---- random numbers ------------------------------------------------------------------------------

int VxUtil::RandomPercent() {
    return engine::Random::Shared().Range(0, 101);
}

void VxUtil::ReseedRandom() {
    // The seed is game time in hundredths of a second: 12.345 s gives 1234. Two calls within the
    // same hundredth restart the same sequence, and everything drawing from the shared generator
    // is affected.
    const float scaled = engine::Time::time() * 100.0f;
    const int seed = ToIntSaturated(std::trunc(scaled));
    engine::Random& rng = engine::Random::Shared();
    rng.InitState(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
    // These draws are thrown away; the next caller continues the sequence after them.
    for (int i = 0; i < 100; ++i) rng.Range(0, 100);
}

// ---- colours -------------------------------------------------------------------------------------

engine::Color VxUtil::ColorFrom255(float r, float g, float b) {
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

engine::Color VxUtil::ColorFrom255A(float r, float g, float b, float a) {
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

std::string VxUtil::ColorToHex(const engine::Color& color) {
    auto channel = [](float v) {
        // NaN would pass through clamp unchanged and make the int cast undefined, so it becomes 0
        // first. A channel of 0.5 scales to 127.5 and rounds to 128, shown as 80.
        const float limited = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        const float scaled = limited * 255.0f;
        return static_cast<int>(std::nearbyint(scaled));  // the default rounding: half to even
    };
    return VxStringFormat::Format("{0:X2}{1:X2}{2:X2}{3:X2}", channel(color.r), channel(color.g),
                                  channel(color.b), channel(color.a));
}

std::string VxUtil::GetLevelColorTag(int level) {
    // The bounds are inclusive and leave no gap between bands; levels below 1 or above 1000 fall
    // through to the last colour.
    if (level >= 1 && level <= 10) return "[54d569]";
    if (level >= 11 && level <= 100) return "[FF0000]";
    if (level >= 101 && level <= 500) return "[FF00FF]";
    if (level >= 501 && level <= 1000) return "[FFD700]";
    return "[E3D3B4]";
}

// ---- texts ---------------------------------------------------------------------------------------

std::string VxUtil::KeepDigits(std::string_view text) {
    // Signs, points and separators vanish as well: "1,250" gives "1250" and "-1.5" gives "15".
    // Bytes of multi-byte UTF-8 characters are never in the digit range.
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string VxUtil::KeepLettersAndDigits(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = engine::text::DecodeNextUtf8(text, pos);
        // Works on whole code points, so letters of any script survive. The replacement character
        // is dropped, wherever it came from.
        if (cp != engine::text::kReplacementChar && engine::text::IsLetterOrDigit(cp))
            engine::text::AppendUtf8(out, cp);
    }
    return out;
}

int VxUtil::ParseDigits(std::string_view text) {
    const std::string digits = KeepDigits(text);
    // A text without digits counts as 0 rather than an error.
    if (digits.empty()) return 0;
    if (auto v = engine::text::ParseInt32(digits)) return *v;
    // The string holds nothing but digits here, so size is the one reason left for the parse to
    // fail.
    throw std::out_of_range("ParseDigits: the number is too large for an int");
}

bool VxUtil::HasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string VxUtil::BytesToText(std::span<const std::uint8_t> bytes) {
    // Only a view for the decoder; the text is decoded and encoded anew instead of being copied
    // raw, so the decoder decides what becomes of malformed bytes.
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return engine::text::EncodeUtf8(engine::text::DecodeUtf8(raw));
}

std::vector<std::uint8_t> VxUtil::TextToUtf8(std::string_view text) {
    const std::string clean = engine::text::EncodeUtf8(engine::text::DecodeUtf8(text));
    return std::vector<std::uint8_t>(clean.begin(), clean.end());
}

// ---- time and date -------------------------------------------------------------------------------

void VxUtil::SplitSeconds(double seconds, int& days, int& hours, int& minutes, int& secs) {
    // Checked before any output is written, so the caller's variables stay untouched when this
    // throws.
    if (std::isnan(seconds)) throw std::invalid_argument("SplitSeconds: the duration is not a number");
    // Rounded to the millisecond, half away from zero.
    const double ms = std::round(seconds * 1000.0);
    // Splitting after the rounding lets a carry reach the larger units: 59.9996 s becomes 60,000
    // ms, shown as 1 minute 0 seconds, not 59 seconds.
    const engine::text::TimeSpan span = engine::text::TimeSpan::FromMilliseconds(ms);
    days = span.Days();
    hours = span.Hours();
    minutes = span.Minutes();
    secs = span.Seconds();
}

std::string VxUtil::GetRemainTimeText(double seconds) {
    int days = 0, hours = 0, minutes = 0, secs = 0;
    SplitSeconds(seconds, days, hours, minutes, secs);
    // Under one day a fixed clock form is enough; from one day on the pattern is text 400, and
    // without a text the result is empty.
    if (days < 1) return VxStringFormat::Format("{0:00}:{1:00}:{2:00}", hours, minutes, secs);
    return VxStringFormat::Format(VxGeneralText::Get(400), days, hours, minutes, secs);
}

std::string VxUtil::GetClockText(float seconds) {
    // 3725 s splits into 1 hour and a rest of 125 s, so the text is "01:02:05"; 125 s alone gives
    // "02:05".
    const int hours = ToIntSaturated(std::floor(seconds / 3600.0f));
    const float r = std::fmod(seconds, 3600.0f);
    const int minutes = ToIntSaturated(std::floor(r / 60.0f));
    const int secs = ToIntSaturated(std::floor(std::fmod(r, 60.0f)));
    if (hours > 0) return VxStringFormat::Format("{0:00}:{1:00}:{2:00}", hours, minutes, secs);
    return VxStringFormat::Format("{0:00}:{1:00}", minutes, secs);
}

std::string VxUtil::GetMinuteSecondText(float seconds) {
    const int n = ToIntSaturated(std::trunc(seconds));
    // Minutes are not carried into hours: 3725 s gives "62:05".
    return VxStringFormat::Format("{0:00}:{1:00}", n / 60, n % 60);
}

std::string VxUtil::GetMinuteCountText(float seconds) {
    // Counts the minute in progress: 0 to 59 s give 1, and exactly 60 s already gives 2.
    const float count = std::floor(seconds / 60.0f) + 1.0f;
    return VxStringFormat::Format(VxGeneralText::Get(401), count);
}

engine::text::DateTime VxUtil::DateFromServerSeconds(int seconds) {
    // The base is the Unix epoch as read on a clock nine hours ahead of UTC, so 0 gives 09:00 on
    // the first day, whatever the device's time zone.
    const engine::text::DateTime base(1970, 1, 1, 9, 0, 0, engine::text::DateTimeKind::Local);
    return base.AddSeconds(static_cast<double>(seconds));
}

engine::text::DateTime VxUtil::DateFromServerMillis(std::int64_t milliseconds) {
    // The same nine-hour shift as in DateFromServerSeconds, so both forms show the same clock
    // time.
    return engine::text::DateTime::FromUnixMilliseconds(milliseconds).AddHours(9);
}

std::int64_t VxUtil::ToUnixMillis(const engine::text::DateTime& date) {
    return date.ToUnixMilliseconds();
}

std::string VxUtil::GetDateText(std::string_view dateText) {
    const auto date = engine::text::DateTime::TryParse(dateText);
    // The bad text is quoted in the message; an unreadable date never reaches the formatter.
    if (!date) throw std::invalid_argument("GetDateText: not a date: \"" + std::string(dateText) + "\"");
    return VxStringFormat::Format(VxGeneralText::Get(399), date->Year(), date->Month(), date->Day(),
                                  date->Hour(), date->Minute());
}

int VxUtil::ToSerialDay(const engine::text::DateTime& date) {
    return date.SerialDay();
}

engine::Routine VxUtil::WaitFrames(int count) {
    // Resumes once per frame until count is used up; a count of 0 or less ends without waiting.
    for (int i = 0; i < count; ++i) co_await engine::NextFrame{};
}

// ---- support mail --------------------------------------------------------------------------------

namespace {
std::string& MailAddress() {
    static std::string address;
    return address;
}

std::string EscapeForMail(std::string_view text) {
    // Form encoding writes a space as "+", which mail programs would show literally. A real plus
    // is already "%2B" at this point, so replacing the remaining ones touches spaces only: "a b+c"
    // ends as "a%20b%2Bc".
    std::string escaped = engine::text::UrlEncodeForm(text);
    std::string out;
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}
}  // namespace

void VxUtil::SetSupportMailAddress(std::string address) {
    MailAddress() = std::move(address);
}

const std::string& VxUtil::SupportMailAddress() {
    // Refers to the stored string itself, so a later SetSupportMailAddress shows through a
    // reference kept by the caller.
    return MailAddress();
}

std::string VxUtil::SupportMailLink(std::string_view body) {
    return MailLink(MailAddress(), "Debug", body);
}

std::string VxUtil::MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    // Subject and body are escaped, so an "&" or a line break in them cannot end a field early.
    return "mailto:" + std::string(address) + "?subject=" + EscapeForMail(subject) +
           "&body=" + EscapeForMail(body);
}

void VxUtil::OpenSupportMail(std::string_view body) {
    // SupportMailLink does not check for an address, so the test has to happen here; without one
    // nothing is opened.
    if (MailAddress().empty()) {
        engine::Log::Warning("OpenSupportMail: no support mail address is set");
        return;
    }
    engine::Application::OpenURL(SupportMailLink(body));
}
