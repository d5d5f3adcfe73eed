// Any bytes as a settings file, read and then loaded.
#include "regularfile.h"
#include "settingsformat.h"
#include "settingsstore.h"

#include <cstdlib>

namespace {

class Sink : public store::SettingsTarget
{
public:
    void setTop(int) override {}
    void setLeft(int) override {}
    void setTrackPosition(int) override {}
    void setCustomBackground(int) override {}
    void loadPictureFile(const QString &) override {}
    void setGroupOpened(int group, bool) override
    {
        if (group < 0 || group >= store::kGroupCount)
            std::abort();
    }
    void setHeight(int) override {}
    void apply() override {}
    void setStretch(bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const store::StoredValues values = store::parseSettingsText(bytes);

    Sink sink;
    store::loadSettings(values, sink);

    // What was read is written back and reads again to the same values.
    const store::StoredValues again = store::parseSettingsText(store::settingsText(values));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!it.key().contains(u'=') && again.value(it.key()) != it.value())
            std::abort();

    // The bytes as a file name: stored and read back byte for byte.
    const QByteArray name(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString decoded = files::decodeName(name);
    if (files::encodeName(decoded) != name)
        std::abort();
    const QString key = QStringLiteral("PhonSvoiName1.6.1Pro");
    const store::StoredValues stored = store::parseSettingsText(store::settingsText({{key, decoded}}));
    if (store::settingsLine(key, decoded).size() <= store::kMaxLineBytes && stored.value(key) != decoded)
        std::abort();
    return 0;
}
