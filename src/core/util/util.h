#pragma once
// VxUtil: small stateless helpers used by every window, cell, actor, effect and formula: object
// trees, render layers, overlap and direction tests, percentages and series, random numbers, colour
// texts, time and date texts, and the support mail link. Main thread only (the tree, layer and random
// helpers use the engine).
//
// Notes:
// - "Object" parameters take a scene object or any of its components (a Transform included); the
//   helpers work on that scene object. The tree helpers other than SafeDestroy, DestroyChildren and
//   SetActive expect a live object and do nothing (or give none) without one.
// - The engine always plays, so the destroying helpers take the running path: a destroyed child is
//   detached first, so the parent's child list is right at once, and destroyed at the end of the frame.
// - Percent helpers marked F use the single-precision constant 0.01f (0.009999999776482582 widened),
//   which gives other last bits than the double constant; only that constant reproduces their results.
// - Float-to-int conversions saturate at the int range and give 0 for NaN, where a plain cast would
//   be undefined.
// - Server times are shown at UTC+9 whatever the device's zone.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/text/datetime.h"

class VxUtil {
public:
    // ---- scene-object tree ----

    // Depth-first, pre-order: the object itself when its name matches and (includeInactive or it is
    // active in hierarchy), else each child in order; the first match wins.
    static engine::GameObject* FindChild(engine::Object* obj, std::string_view name, bool includeInactive);
    // FindChild with inactive objects included, then the T on the result.
    template <class T>
    static T* FindChildComponent(engine::Object* obj, std::string_view name) {
        engine::GameObject* found = FindChild(obj, name, true);
        return found ? found->GetComponent<T>() : nullptr;
    }
    // A child a template needs (a widget its code works on): FindChild with inactive objects
    // included. A missing child, or one without a T, is logged as an error naming the template and the
    // child, and gives none. Under none gives none with no second error (the missing parent was the
    // error). A child the code may go without is looked up with FindChild itself.
    static engine::GameObject* FindTemplateChild(engine::Object* under, std::string_view tmpl,
                                                 std::string_view name);
    template <class T>
    static T* FindTemplateChildComponent(engine::Object* under, std::string_view tmpl,
                                         std::string_view name) {
        engine::GameObject* found = FindTemplateChild(under, tmpl, name);
        if (!found) return nullptr;
        T* component = found->GetComponent<T>();
        if (!component) ReportTemplateChild(tmpl, name, T::StaticType().name);
        return component;
    }
    template <class T>
    static T* GetOrAddComponent(engine::Object* obj) {
        engine::GameObject* go = ObjectOf(obj);
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
    // The object itself when its name matches, else the nearest ancestor with that name.
    static engine::GameObject* FindParent(engine::Object* obj, std::string_view name);
    // Re-parents the child, then local position 0, identity rotation, local scale 1 (a parent of none
    // makes the child a root).
    static void AttachChild(engine::Object* parent, engine::Object* child);
    // As AttachChild, keeping the child's local scale.
    static void AttachChildKeepScale(engine::Object* parent, engine::Object* child);
    // As AttachChild; with adoptDepth, every panel in the child's tree takes the smallest depth among
    // the panels in the parent's tree before the attach (inactive ones included; the largest int when
    // there is none).
    static void AttachChildWithPanelDepth(engine::Object* parent, engine::Object* child, bool adoptDepth);
    // None: nothing. A scene object or a transform: the whole scene object, detached first. Any other
    // component: that component.
    static void SafeDestroy(engine::Object* obj);
    // Detaches and destroys every child; the child count is 0 when it returns.
    static void DestroyChildren(engine::Object* obj);
    // Destroys the object when its name matches, and tests every descendant the same way, also below
    // a match.
    static void DestroyChildrenByName(engine::Object* obj, std::string_view name);
    // Layer -1 leaves every layer as it is.
    static void SetLayer(engine::Object* obj, int layer, bool recursive);
    static void SetLayerUpward(engine::Object* obj, int layer);
    static void SetActive(engine::Object* obj, bool active);

    // Ref forms of the above.
    template <class R>
    static engine::GameObject* FindChild(const engine::Ref<R>& obj, std::string_view name,
                                         bool includeInactive) {
        return FindChild(obj.get(), name, includeInactive);
    }
    template <class T, class R>
    static T* FindChildComponent(const engine::Ref<R>& obj, std::string_view name) {
        return FindChildComponent<T>(obj.get(), name);
    }
    template <class T, class R>
    static T* GetOrAddComponent(const engine::Ref<R>& obj) {
        return GetOrAddComponent<T>(obj.get());
    }
    template <class P, class C>
    static void AttachChild(const engine::Ref<P>& parent, const engine::Ref<C>& child) {
        AttachChild(parent.get(), child.get());
    }
    template <class P, class C>
    static void AttachChildKeepScale(const engine::Ref<P>& parent, const engine::Ref<C>& child) {
        AttachChildKeepScale(parent.get(), child.get());
    }
    template <class R>
    static void SafeDestroy(const engine::Ref<R>& obj) {
        SafeDestroy(obj.get());
    }
    template <class R>
    static void DestroyChildren(const engine::Ref<R>& obj) {
        DestroyChildren(obj.get());
    }
    template <class R>
    static void SetLayer(const engine::Ref<R>& obj, int layer, bool recursive) {
        SetLayer(obj.get(), layer, recursive);
    }
    template <class R>
    static void SetActive(const engine::Ref<R>& obj, bool active) {
        SetActive(obj.get(), active);
    }

    // ---- geometry ----

    static bool IsOverlapSphere(engine::Vector3 a, engine::Vector3 b, float radiusA, float radiusB);
    static bool IsInRange(engine::Vector3 a, engine::Vector3 b, float radius);
    // x and z only.
    static bool IsInRangeFlat(engine::Vector3 a, engine::Vector3 b, float radius);
    static bool IsOverlapRect(const engine::Rect& a, const engine::Rect& b);
    // From b towards a on the ground plane, unit length; zero when closer than 1e-5.
    static engine::Vector3 GetFlatDirection(engine::Vector3 a, engine::Vector3 b);
    // Looks along GetFlatDirection(a, b); identity when that is zero.
    static engine::Quaternion GetFlatLookRotation(engine::Vector3 a, engine::Vector3 b);
    // Degrees of the direction from a to b in the x-y plane.
    static float GetAngle2D(engine::Vector3 a, engine::Vector3 b);
    // Sign (1, -1 or 0) of (a x b) . c.
    static int GetTripleProductSign(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    static bool IsZeroVector(engine::Vector3 v);

    // ---- arithmetic ----

    static double ApplyPercent(double value, double percent);
    static double ApplyPercentF(double value, double percent);
    static double ReducePercent(double value, double percent);
    static float ReducePercentF(float value, float percent);
    static int CeilPercent(float value, float percent);
    static double GetGrowthRate(double a, double b);
    // t limited to 0..1.
    static double Lerp(double a, double b, float t);
    static double LerpUnclamped(double a, double b, double t);
    static double CeilTo2Decimals(double value);
    static int ToHundredths(float value);
    // The remainder of n / m with the sign of n, where 0 gives m (1..m cycles for positive n).
    // Decision: m = 0 throws std::invalid_argument, as there is no remainder.
    static int WrapIndex(int n, int m);
    static double SeriesTerm(double base, double i, double step);
    // Sum of SeriesTerm(base, k, step) for from <= k < to.
    static double SumSeriesRange(double base, double from, double to, double step);
    // Sum of SeriesTerm(base, k, step) for from < k <= to.
    static double SumQuadraticSeries(double base, double from, double to, double step);

    // ---- random numbers (engine::Random::Shared()) ----

    // 0 to 100, both included.
    static int RandomPercent();
    // Seeds with the game time x 100 (truncated), then drops 100 draws of 0..99.
    static void ReseedRandom();
    // As many rounds as there are elements: two uniform positions (possibly equal) swapped.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::Random& rng = engine::Random::Shared();
        const int n = static_cast<int>(list.size());
        for (int round = 0; round < n; ++round) {
            const int i = rng.Range(0, n);
            const int j = rng.Range(0, n);
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // ---- lists ----

    // Equal size and elements: nothing changes, false. Otherwise the list a referred to is emptied
    // (other holders see it empty), a refers to a new copy of b, and the result is true. A missing
    // list a counts as changed.
    template <class T>
    static bool CopyListIfChanged(std::shared_ptr<std::vector<T>>& a, const std::vector<T>& b) {
        if (a && *a == b) return false;
        if (a) a->clear();
        a = std::make_shared<std::vector<T>>(b);
        return true;
    }

    // ---- colours ----

    static engine::Color ColorFrom255(float r, float g, float b);
    static engine::Color ColorFrom255A(float r, float g, float b, float a);
    // Eight upper-case hex digits, red, green, blue, alpha; each channel limited to 0..1, times 255,
    // rounded half to even.
    static std::string ColorToHex(const engine::Color& color);
    static std::string GetLevelColorTag(int level);

    // ---- texts ----

    static std::string KeepDigits(std::string_view text);
    // Letters and digits of any script, in order.
    static std::string KeepLettersAndDigits(std::string_view text);
    // The ASCII digits read as a decimal integer; 0 when there are none. A run too long for an int
    // throws std::out_of_range.
    static int ParseDigits(std::string_view text);
    static bool HasDigit(std::string_view text);
    // UTF-8 decoding; ill-formed bytes become U+FFFD.
    static std::string BytesToText(std::span<const std::uint8_t> bytes);
    // The UTF-8 bytes of the text (ill-formed input as U+FFFD).
    static std::vector<std::uint8_t> TextToUtf8(std::string_view text);

    // ---- time and date ----

    // The duration rounded to the millisecond, split into whole days, hours, minutes and seconds
    // (signed like the duration). Throws std::invalid_argument for NaN and std::out_of_range beyond
    // the duration range.
    static void SplitSeconds(double seconds, int& days, int& hours, int& minutes, int& secs);
    // "hh:mm:ss" under one day, else general text 400 with days, hours, minutes, seconds.
    static std::string GetRemainTimeText(double seconds);
    // "hh:mm:ss" with hours, else "mm:ss".
    static std::string GetClockText(float seconds);
    static std::string GetMinuteSecondText(float seconds);
    // General text 401 with the whole minutes + 1.
    static std::string GetMinuteCountText(float seconds);
    // 1970-01-01 09:00:00 plus the seconds, as a local (zone-less) date-time.
    static engine::text::DateTime DateFromServerSeconds(int seconds);
    // 1970-01-01 00:00:00 UTC plus the milliseconds, plus 9 hours (a Utc date-time).
    static engine::text::DateTime DateFromServerMillis(std::int64_t milliseconds);
    static std::int64_t ToUnixMillis(const engine::text::DateTime& date);
    // General text 399 with year, month, day, hour, minute. A text that is not a date throws
    // std::invalid_argument.
    static std::string GetDateText(std::string_view dateText);
    // Days from 1900-01-01 to the date part, plus 2.
    static int ToSerialDay(const engine::text::DateTime& date);
    // Ends after count frames.
    static engine::Routine WaitFrames(int count);

    // ---- support mail ----

    // The support mail address is a setting; until one is set OpenSupportMail opens nothing (warned).
    static void SetSupportMailAddress(std::string address);
    static const std::string& SupportMailAddress();
    // The link "mailto:{address}?subject=Debug&body={body}", both escaped with spaces as "%20".
    static std::string SupportMailLink(std::string_view body);
    // "mailto:{address}?subject={subject}&body={body}": subject and body URL-escaped with every space
    // as "%20" (line breaks as "%0A"); the address as it stands.
    static std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);
    static void OpenSupportMail(std::string_view body);

    // Saturating float-to-int conversion (NaN gives 0).
    static int ToIntSaturated(double value);

private:
    static engine::GameObject* ObjectOf(engine::Object* obj);
    // The error of a missing template child; with a component name, the child lacks that component.
    static void ReportTemplateChild(std::string_view tmpl, std::string_view name, std::string_view component);
};
