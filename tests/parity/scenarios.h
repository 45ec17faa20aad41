// The parity table (workflow.json): the main form's scenarios step by step, with what the form
// must show after them, read by the model's test and by the window's; the page's test reads the
// same file. One reader, so that the editions are held to one table.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace homophon::parity {

struct Scenario {
    std::string name;
    std::vector<std::string> steps;            // step ids: "clean", "toDecryption", ...
    std::set<std::string> enabled;             // the switched controls enabled after them
    std::map<std::string, std::string> shows;  // "road", "notice", ... to a key of `texts`
};

struct Table {
    std::map<std::string, std::string> windowNames;   // control id to the window's object name
    std::map<std::string, std::string> windowAction;  // step id to "click BitBtn2", ...
    // A text key ("ready") to its text by language tag.
    std::map<std::string, std::map<std::string, std::string>> texts;
    std::vector<Scenario> scenarios;

    const std::string& text(const std::string& key, const std::string& language) const {
        return texts.at(key).at(language);
    }
};

inline std::map<std::string, std::string> stringsOf(const QJsonObject& object) {
    std::map<std::string, std::string> out;
    for (auto at = object.begin(); at != object.end(); ++at) {
        out[at.key().toStdString()] = at.value().toString().toStdString();
    }
    return out;
}

inline Table readTable(const char* path = HOMOPHON_PARITY_TABLE) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(std::string("cannot read the parity table ") + path);
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    Table table;
    table.windowNames = stringsOf(root.value(QStringLiteral("controls")).toObject());
    const QJsonObject steps = root.value(QStringLiteral("steps")).toObject();
    for (auto at = steps.begin(); at != steps.end(); ++at) {
        table.windowAction[at.key().toStdString()] =
            at.value().toObject().value(QStringLiteral("window")).toString().toStdString();
    }
    const QJsonObject texts = root.value(QStringLiteral("texts")).toObject();
    for (auto at = texts.begin(); at != texts.end(); ++at) {
        table.texts[at.key().toStdString()] = stringsOf(at.value().toObject());
    }
    for (const QJsonValue& value : root.value(QStringLiteral("scenarios")).toArray()) {
        const QJsonObject object = value.toObject();
        Scenario scenario;
        scenario.name = object.value(QStringLiteral("name")).toString().toStdString();
        for (const QJsonValue& step : object.value(QStringLiteral("steps")).toArray()) {
            scenario.steps.push_back(step.toString().toStdString());
        }
        for (const QJsonValue& id : object.value(QStringLiteral("enabled")).toArray()) {
            scenario.enabled.insert(id.toString().toStdString());
        }
        scenario.shows = stringsOf(object.value(QStringLiteral("shows")).toObject());
        table.scenarios.push_back(std::move(scenario));
    }
    return table;
}

// The languages every scenario runs in.
inline const std::vector<std::string> kLanguages = {"de", "en"};

// A scenario in one language, as a test parameter.
struct ScenarioRun {
    Scenario scenario;
    std::string language;
};

inline std::vector<ScenarioRun> allRuns() {
    std::vector<ScenarioRun> runs;
    for (const Scenario& scenario : readTable().scenarios) {
        for (const std::string& language : kLanguages) {
            runs.push_back({scenario, language});
        }
    }
    return runs;
}

inline std::string runName(const ScenarioRun& run) {
    return run.scenario.name + "_" + run.language;
}

// The enabled ids as one sorted, space-separated line, for readable failures.
inline std::string joined(const std::set<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) {
        out += (out.empty() ? "" : " ") + id;
    }
    return out;
}

}  // namespace homophon::parity
