#include "engine/descriptors.h"

#include <pugixml.hpp>

#include <optional>
#include <set>
#include <stdexcept>

#include "engine/asset_parse.h"
#include "engine/resources.h"
#include "engine/whole_number.h"

namespace engine {

const AtlasAsset::Sprite* AtlasAsset::FindSprite(std::string_view spriteName) const {
    for (auto& s : sprites)
        if (s.name == spriteName) return &s;
    return nullptr;
}

std::vector<std::string> AtlasAsset::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites.size());
    for (auto& s : sprites) names.push_back(s.name);
    return names;
}

const AnimatorControllerAsset::State* AnimatorControllerAsset::Layer::FindState(
    std::string_view stateName) const {
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorControllerAsset::Parameter* AnimatorControllerAsset::FindParameter(
    std::string_view parameterName) const {
    for (auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

namespace descriptors {
namespace {

constexpr int kMaxDepth = 64;

struct Failure {
    std::string message;
};

[[noreturn]] void Fail(const DescriptorNode& node, std::string reason) {
    throw Failure{"line " + std::to_string(node.line) + ": " + std::move(reason)};
}

// Reads a node's attributes, refusing the ones no reader asked for.
class Attrs {
public:
    explicit Attrs(const DescriptorNode& node) : node_(node) {}

    const std::string* Get(std::string_view key) {
        used_.insert(std::string(key));
        return node_.Attr(key);
    }
    std::string Required(std::string_view key) {
        auto v = Get(key);
        if (!v) Fail(node_, "<" + node_.name + "> needs a " + std::string(key) + " attribute");
        return *v;
    }
    std::string Text(std::string_view key, std::string def) {
        auto v = Get(key);
        return v ? *v : def;
    }
    int Int(std::string_view key, std::optional<int> def, int min = -2147483647) {
        auto v = Get(key);
        if (!v) {
            if (!def) Fail(node_, "<" + node_.name + "> needs a " + std::string(key) + " attribute");
            return *def;
        }
        auto n = detail::ParseInt(*v);
        if (!n || *n < min) Fail(node_, "bad " + std::string(key) + " '" + *v + "'");
        return *n;
    }
    double Double(std::string_view key, std::optional<double> def, double min = -1e300) {
        auto v = Get(key);
        if (!v) {
            if (!def) Fail(node_, "<" + node_.name + "> needs a " + std::string(key) + " attribute");
            return *def;
        }
        auto n = detail::ParseDouble(*v);
        if (!n || *n < min) Fail(node_, "bad " + std::string(key) + " '" + *v + "'");
        return *n;
    }
    float Float(std::string_view key, std::optional<float> def, float min = -3.4e38f) {
        auto v = Get(key);
        if (!v) {
            if (!def) Fail(node_, "<" + node_.name + "> needs a " + std::string(key) + " attribute");
            return *def;
        }
        auto n = detail::ParseFloat(*v);
        if (!n || *n < min) Fail(node_, "bad " + std::string(key) + " '" + *v + "'");
        return *n;
    }
    bool Bool(std::string_view key, bool def) {
        auto v = Get(key);
        if (!v) return def;
        auto b = detail::ParseBool(*v);
        if (!b) Fail(node_, "bad " + std::string(key) + " '" + *v + "' (expected true or false)");
        return *b;
    }
    std::vector<float> Floats(std::string_view key, std::size_t n, std::vector<float> def) {
        auto v = Get(key);
        if (!v) return def;
        auto f = detail::ParseFloats(*v, n);
        if (!f)
            Fail(node_,
                 "bad " + std::string(key) + " '" + *v + "' (expected " + std::to_string(n) + " numbers)");
        return *f;
    }
    // Every attribute must have been read.
    void Done() const {
        for (auto& [k, v] : node_.attributes)
            if (!used_.count(k)) Fail(node_, "unknown attribute '" + k + "' on <" + node_.name + ">");
    }

private:
    const DescriptorNode& node_;
    std::set<std::string> used_;
};

void ExpectChildren(const DescriptorNode& node, std::initializer_list<std::string_view> allowed) {
    for (auto& c : node.children) {
        bool ok = false;
        for (auto a : allowed) ok = ok || c.name == a;
        if (!ok) Fail(c, "unexpected <" + c.name + "> inside <" + node.name + ">");
    }
}

// "res:path" → the asset, checked for type T.
template <class T>
std::shared_ptr<T> LoadRef(const DescriptorNode& node, ResourceStore& store, const std::string& value,
                           std::string& path, const char* what) {
    if (value.rfind("res:", 0) != 0)
        Fail(node, std::string("bad ") + what + " '" + value + "' (expected res:path)");
    path = value.substr(4);
    auto asset = store.Load<T>(path);
    if (!asset) Fail(node, std::string(what) + " '" + path + "' not found or of the wrong kind");
    return asset;
}

template <class F>
std::shared_ptr<Asset> Guard(const DescriptorNode& root, std::string& error, F&& body) {
    error.clear();
    try {
        std::shared_ptr<DescriptorAsset> asset = body();
        asset->SetSource(root);
        return asset;
    } catch (const Failure& f) {
        error = f.message;
    }
    return nullptr;
}

void ReadTree(const pugi::xml_node& el, DescriptorNode& out, const detail::LineIndex& lines, int depth) {
    out.name = el.name();
    out.line = lines.LineOf(el.offset_debug());
    if (depth > kMaxDepth) Fail(out, "elements nested too deep");
    for (auto attr : el.attributes()) {
        for (auto& [k, v] : out.attributes)
            if (k == attr.name()) Fail(out, "attribute '" + k + "' given twice");
        out.attributes.emplace_back(attr.name(), attr.value());
    }
    for (auto child : el.children()) {
        if (child.type() == pugi::node_element) {
            out.children.emplace_back();
            ReadTree(child, out.children.back(), lines, depth + 1);
        } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
                   !detail::TrimSpaces(child.value()).empty()) {
            DescriptorNode at;
            at.line = lines.LineOf(child.offset_debug());
            Fail(at, "unexpected text inside <" + out.name + ">");
        }
    }
}

}  // namespace

bool ParseDescriptorXml(std::string_view xml, DescriptorNode& root, std::string& error) {
    root = DescriptorNode{};
    error.clear();
    if (xml.size() >= 3 && static_cast<unsigned char>(xml[0]) == 0xEF &&
        static_cast<unsigned char>(xml[1]) == 0xBB && static_cast<unsigned char>(xml[2]) == 0xBF)
        xml.remove_prefix(3);
    detail::LineIndex lines(xml);
    pugi::xml_document doc;
    auto result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result.status == pugi::status_no_document_element) {
        error = "line 1: no root element";
        return false;
    }
    if (!result) {
        error = "line " + std::to_string(lines.LineOf(result.offset)) +
                ": malformed XML: " + result.description();
        return false;
    }
    try {
        pugi::xml_node top;
        for (auto child : doc.children()) {
            if (child.type() != pugi::node_element) continue;
            if (top) {
                DescriptorNode at;
                at.line = lines.LineOf(child.offset_debug());
                Fail(at, "more than one root element");
            }
            top = child;
        }
        if (!top) {
            error = "line 1: no root element";
            return false;
        }
        ReadTree(top, root, lines, 1);
    } catch (const Failure& f) {
        error = f.message;
        root = DescriptorNode{};
        return false;
    }
    return true;
}

std::shared_ptr<Asset> ParseTexture(const DescriptorNode& root, ResourceStore&, std::string& error) {
    return Guard(root, error, [&] {
        auto t = std::make_shared<TextureAsset>();
        Attrs a(root);
        t->width = a.Int("width", std::nullopt, 1);
        t->height = a.Int("height", std::nullopt, 1);
        t->format = a.Text("format", t->format);
        t->filterMode = a.Text("filter", t->filterMode);
        t->wrapMode = a.Text("wrap", t->wrapMode);
        a.Done();
        ExpectChildren(root, {});
        return t;
    });
}

std::shared_ptr<Asset> ParseAtlas(const DescriptorNode& root, ResourceStore& store, std::string& error) {
    return Guard(root, error, [&] {
        auto atlas = std::make_shared<AtlasAsset>();
        Attrs a(root);
        if (auto tex = a.Get("texture"))
            atlas->texture = LoadRef<TextureAsset>(root, store, *tex, atlas->texturePath, "texture");
        a.Done();
        ExpectChildren(root, {"sprite"});
        std::set<std::string> names;
        for (auto& el : root.children) {
            Attrs s(el);
            AtlasAsset::Sprite sp;
            sp.name = s.Required("name");
            if (!names.insert(sp.name).second) Fail(el, "sprite '" + sp.name + "' given twice");
            sp.x = s.Int("x", 0, 0);
            sp.y = s.Int("y", 0, 0);
            sp.width = s.Int("width", std::nullopt, 0);
            sp.height = s.Int("height", std::nullopt, 0);
            auto border = s.Floats("border", 4, {0, 0, 0, 0});
            int pixels[4] = {};
            for (std::size_t i = 0; i < 4; ++i) {
                const auto whole = WholeNumberAs<int>(border[i]);
                if (!whole || *whole < 0) Fail(el, "bad border");
                pixels[i] = *whole;
            }
            sp.borderLeft = pixels[0];
            sp.borderBottom = pixels[1];
            sp.borderRight = pixels[2];
            sp.borderTop = pixels[3];
            s.Done();
            ExpectChildren(el, {});
            atlas->sprites.push_back(std::move(sp));
        }
        return atlas;
    });
}

std::shared_ptr<Asset> ParseShader(const DescriptorNode& root, ResourceStore&, std::string& error) {
    return Guard(root, error, [&] {
        auto sh = std::make_shared<ShaderAsset>();
        Attrs a(root);
        sh->shaderName = a.Required("name");
        sh->renderQueue = a.Int("renderQueue", 2000, 0);
        a.Done();
        ExpectChildren(root, {"property", "keyword"});
        for (auto& el : root.children) {
            Attrs c(el);
            if (el.name == "property") {
                ShaderAsset::Property p;
                p.name = c.Required("name");
                p.type = c.Text("type", "Float");
                sh->properties.push_back(std::move(p));
            } else {
                sh->keywords.push_back(c.Required("name"));
            }
            c.Done();
            ExpectChildren(el, {});
        }
        return sh;
    });
}

std::shared_ptr<Asset> ParseMaterial(const DescriptorNode& root, ResourceStore& store, std::string& error) {
    return Guard(root, error, [&] {
        auto m = std::make_shared<MaterialAsset>();
        Attrs a(root);
        if (auto sh = a.Get("shader")) {
            if (sh->rfind("res:", 0) == 0) {
                std::string path;
                m->shader = LoadRef<ShaderAsset>(root, store, *sh, path, "shader");
                m->shaderName = m->shader->shaderName;
            } else {
                m->shaderName = *sh;
            }
        }
        m->renderQueue = a.Int("renderQueue", -1, -1);
        a.Done();
        ExpectChildren(root, {"float", "color", "vector", "texture", "keyword"});
        for (auto& el : root.children) {
            Attrs c(el);
            if (el.name == "keyword") {
                m->keywords.push_back(c.Required("name"));
            } else if (el.name == "float") {
                auto name = c.Required("name");
                m->floats.emplace_back(name, c.Float("value", std::nullopt));
            } else if (el.name == "color") {
                auto name = c.Required("name");
                auto text = c.Required("value");
                Color col;
                if (!Color::TryParseHtml(text, col))
                    Fail(el, "bad colour '" + text + "' (expected #RRGGBB[AA])");
                m->colors.emplace_back(name, col);
            } else if (el.name == "vector") {
                auto name = c.Required("name");
                if (!c.Get("value")) Fail(el, "<vector> needs a value attribute");
                auto v = c.Floats("value", 4, {});
                m->vectors.emplace_back(name, Vector4(v[0], v[1], v[2], v[3]));
            } else {
                MaterialAsset::TextureSlot slot;
                slot.name = c.Required("name");
                if (auto v = c.Get("value"))
                    slot.texture = LoadRef<Asset>(el, store, *v, slot.path, "texture");
                auto off = c.Floats("offset", 2, {0, 0});
                auto sc = c.Floats("scale", 2, {1, 1});
                slot.offset = Vector2(off[0], off[1]);
                slot.scale = Vector2(sc[0], sc[1]);
                m->textures.push_back(std::move(slot));
            }
            c.Done();
            ExpectChildren(el, {});
        }
        return m;
    });
}

std::shared_ptr<Asset> ParseAudioClip(const DescriptorNode& root, ResourceStore&, std::string& error) {
    return Guard(root, error, [&] {
        auto clip = std::make_shared<AudioClipAsset>();
        Attrs a(root);
        clip->length = a.Float("length", std::nullopt, 0);
        clip->frequency = a.Int("frequency", 44100, 1);
        clip->channels = a.Int("channels", 2, 1);
        a.Done();
        ExpectChildren(root, {});
        return clip;
    });
}

std::shared_ptr<Asset> ParseAnimationClip(const DescriptorNode& root, ResourceStore&, std::string& error) {
    return Guard(root, error, [&] {
        auto clip = std::make_shared<AnimationClipAsset>();
        Attrs a(root);
        clip->length = a.Float("length", std::nullopt, 0);
        clip->loop = a.Bool("loop", false);
        clip->frameRate = a.Float("frameRate", 30, 0);
        a.Done();
        ExpectChildren(root, {"event"});
        for (auto& el : root.children) {
            Attrs e(el);
            AnimationClipAsset::Event ev;
            ev.time = e.Float("time", std::nullopt, 0);
            ev.function = e.Required("function");
            ev.parameter = e.Text("parameter", "");
            e.Done();
            ExpectChildren(el, {});
            clip->events.push_back(std::move(ev));
        }
        return clip;
    });
}

namespace {

using Ctrl = AnimatorControllerAsset;

bool ParseParameterType(std::string_view s, Ctrl::ParameterType& t) {
    if (s == "Float")
        t = Ctrl::ParameterType::Float;
    else if (s == "Int")
        t = Ctrl::ParameterType::Int;
    else if (s == "Bool")
        t = Ctrl::ParameterType::Bool;
    else if (s == "Trigger")
        t = Ctrl::ParameterType::Trigger;
    else
        return false;
    return true;
}

bool ParseConditionMode(std::string_view s, Ctrl::ConditionMode& m) {
    if (s == "If")
        m = Ctrl::ConditionMode::If;
    else if (s == "IfNot")
        m = Ctrl::ConditionMode::IfNot;
    else if (s == "Greater")
        m = Ctrl::ConditionMode::Greater;
    else if (s == "Less")
        m = Ctrl::ConditionMode::Less;
    else if (s == "Equals")
        m = Ctrl::ConditionMode::Equals;
    else if (s == "NotEqual")
        m = Ctrl::ConditionMode::NotEqual;
    else
        return false;
    return true;
}

void ParseLayer(const DescriptorNode& el, const std::vector<const DescriptorNode*>& items, Ctrl& ctrl,
                Ctrl::Layer& layer, ResourceStore& store) {
    std::vector<const DescriptorNode*> transitions;
    for (auto* item : items) {
        if (item->name == "transition") {
            transitions.push_back(item);
            continue;
        }
        Attrs s(*item);
        Ctrl::State st;
        st.name = s.Required("name");
        if (st.name == "Any") Fail(*item, "'Any' is reserved for transitions");
        if (layer.FindState(st.name)) Fail(*item, "state '" + st.name + "' given twice");
        if (auto clip = s.Get("clip")) {
            st.clip = LoadRef<AnimationClipAsset>(*item, store, *clip, st.clipPath, "clip");
            st.length = st.clip->length;
            st.loop = st.clip->loop;
        }
        st.length = s.Float("length", st.length, 0);
        st.loop = s.Bool("loop", st.loop);
        st.speed = s.Float("speed", 1);
        s.Done();
        ExpectChildren(*item, {"behaviour"});
        for (auto& b : item->children) {
            Ctrl::Behaviour beh;
            beh.line = b.line;
            for (auto& [k, v] : b.attributes) {
                if (k == "class")
                    beh.className = v;
                else
                    beh.fields.emplace_back(k, v);
            }
            if (beh.className.empty()) Fail(b, "<behaviour> without a class");
            ExpectChildren(b, {});
            st.behaviours.push_back(std::move(beh));
        }
        layer.states.push_back(std::move(st));
    }
    if (!layer.defaultState.empty()) {
        if (!layer.FindState(layer.defaultState))
            Fail(el,
                 "default state '" + layer.defaultState + "' is not a state of layer '" + layer.name + "'");
    } else if (!layer.states.empty()) {
        layer.defaultState = layer.states.front().name;
    }
    for (auto* item : transitions) {
        Attrs t(*item);
        Ctrl::Transition tr;
        tr.from = t.Required("from");
        tr.to = t.Required("to");
        if (tr.from != "Any" && !layer.FindState(tr.from)) Fail(*item, "unknown state '" + tr.from + "'");
        if (!layer.FindState(tr.to)) Fail(*item, "unknown state '" + tr.to + "'");
        if (auto trig = t.Get("trigger")) {
            auto p = ctrl.FindParameter(*trig);
            if (!p || p->type != Ctrl::ParameterType::Trigger)
                Fail(*item, "'" + *trig + "' is not a trigger parameter");
            tr.conditions.push_back({*trig, Ctrl::ConditionMode::If, 0});
        }
        tr.hasExitTime = t.Bool("hasExitTime", false);
        tr.exitTime = t.Float("exitTime", 1, 0);
        tr.duration = t.Float("duration", 0, 0);
        tr.fixedDuration = t.Bool("fixedDuration", false);
        t.Done();
        ExpectChildren(*item, {"condition"});
        for (auto& c : item->children) {
            Attrs ca(c);
            Ctrl::Condition cond;
            cond.parameter = ca.Required("parameter");
            if (!ctrl.FindParameter(cond.parameter)) Fail(c, "unknown parameter '" + cond.parameter + "'");
            auto mode = ca.Required("mode");
            if (!ParseConditionMode(mode, cond.mode)) Fail(c, "bad mode '" + mode + "'");
            cond.threshold = ca.Float("threshold", 0);
            ca.Done();
            ExpectChildren(c, {});
            tr.conditions.push_back(std::move(cond));
        }
        layer.transitions.push_back(std::move(tr));
    }
}

}  // namespace

std::shared_ptr<Asset> ParseAnimatorController(const DescriptorNode& root, ResourceStore& store,
                                               std::string& error) {
    return Guard(root, error, [&] {
        auto ctrl = std::make_shared<Ctrl>();
        Attrs a(root);
        a.Done();
        ExpectChildren(root, {"parameter", "layer", "state", "transition"});
        std::vector<const DescriptorNode*> loose;
        std::vector<const DescriptorNode*> layers;
        for (auto& el : root.children) {
            if (el.name == "parameter") {
                Attrs p(el);
                Ctrl::Parameter par;
                par.name = p.Required("name");
                if (ctrl->FindParameter(par.name)) Fail(el, "parameter '" + par.name + "' given twice");
                auto type = p.Required("type");
                if (!ParseParameterType(type, par.type)) Fail(el, "bad parameter type '" + type + "'");
                if (par.type == Ctrl::ParameterType::Bool || par.type == Ctrl::ParameterType::Trigger)
                    par.defaultValue = p.Bool("default", false) ? 1.f : 0.f;
                else if (par.type == Ctrl::ParameterType::Int)
                    par.defaultValue = static_cast<float>(p.Int("default", 0));
                else
                    par.defaultValue = p.Float("default", 0);
                p.Done();
                ExpectChildren(el, {});
                ctrl->parameters.push_back(std::move(par));
            } else if (el.name == "layer") {
                layers.push_back(&el);
            } else {
                loose.push_back(&el);
            }
        }
        if (!loose.empty()) {
            Ctrl::Layer layer;
            layer.name = "Base Layer";
            ParseLayer(root, loose, *ctrl, layer, store);
            ctrl->layers.push_back(std::move(layer));
        }
        for (auto* el : layers) {
            Attrs l(*el);
            Ctrl::Layer layer;
            layer.name = l.Required("name");
            layer.defaultState = l.Text("default", "");
            l.Done();
            ExpectChildren(*el, {"state", "transition"});
            for (auto& other : ctrl->layers)
                if (other.name == layer.name) Fail(*el, "layer '" + layer.name + "' given twice");
            std::vector<const DescriptorNode*> items;
            for (auto& c : el->children) items.push_back(&c);
            ParseLayer(*el, items, *ctrl, layer, store);
            ctrl->layers.push_back(std::move(layer));
        }
        return ctrl;
    });
}

std::shared_ptr<Asset> ParseTimeline(const DescriptorNode& root, ResourceStore&, std::string& error) {
    return Guard(root, error, [&] {
        auto t = std::make_shared<TimelineAsset>();
        Attrs a(root);
        t->duration = a.Double("duration", std::nullopt, 0);
        a.Done();
        return t;
    });
}

std::shared_ptr<Asset> ParseFont(const DescriptorNode& root, ResourceStore&, std::string& error) {
    return Guard(root, error, [&] {
        auto f = std::make_shared<FontAsset>();
        Attrs a(root);
        f->family = a.Text("family", "");
        f->size = a.Int("size", 0, 0);
        f->lineHeight = a.Int("lineHeight", 0, 0);
        a.Done();
        ExpectChildren(root, {});
        return f;
    });
}

}  // namespace descriptors
}  // namespace engine
