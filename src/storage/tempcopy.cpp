#include "tempcopy.h"

#include "fileaccess.h"

namespace yw {

bool RefreshTempCopy(const AppPaths &paths, const QByteArray &content)
{
    // The folder may have been cleared away since start-up.
    return EnsurePrivateFolder(paths.tempFolder) && ReplaceFile(paths.tempFile(), content) == WriteResult::Ok;
}

} // namespace yw
