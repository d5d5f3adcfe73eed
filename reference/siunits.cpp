// The definitions are quoted as the screen has always shown them, typing
// slips ("соответсвуещего", "сисстемы") and the flat "2*10 -7H" included.
#include "siunits.h"

namespace reference {

const std::vector<Prefix> &largePrefixes()
{
    static const std::vector<Prefix> prefixes = {
        {QStringLiteral("экса"), QStringLiteral("Э"), 18}, {QStringLiteral("пета"), QStringLiteral("П"), 15},
        {QStringLiteral("тера"), QStringLiteral("Т"), 12}, {QStringLiteral("гига"), QStringLiteral("Г"), 9},
        {QStringLiteral("мега"), QStringLiteral("М"), 6},  {QStringLiteral("кило"), QStringLiteral("к"), 3},
        {QStringLiteral("гекто"), QStringLiteral("г"), 2}, {QStringLiteral("дека"), QStringLiteral("да"), 1},
    };
    return prefixes;
}

const std::vector<Prefix> &smallPrefixes()
{
    static const std::vector<Prefix> prefixes = {
        {QStringLiteral("деци"), QStringLiteral("д"), -1},   {QStringLiteral("санти"), QStringLiteral("с"), -2},
        {QStringLiteral("милли"), QStringLiteral("м"), -3},  {QStringLiteral("микро"), QStringLiteral("мк"), -6},
        {QStringLiteral("нано"), QStringLiteral("н"), -9},   {QStringLiteral("пико"), QStringLiteral("п"), -12},
        {QStringLiteral("фемто"), QStringLiteral("ф"), -15}, {QStringLiteral("атто"), QStringLiteral("а"), -18},
    };
    return prefixes;
}

const std::vector<Definition> &definitions()
{
    static const std::vector<Definition> texts = {
        {1, QStringLiteral("Длина (L)"),
         QStringLiteral("1 метр - длина пути, проходимого светом в вакууме за 1/299 792 458 секунды")},
        {1, QStringLiteral("Масса (M)"), QStringLiteral("1 килограмм - масса международного стандарта килограмма")},
        {1, QStringLiteral("Время (T)"),
         QStringLiteral("1 секунда - время, равное 9 192 631 770 периодам излучения, соответсвуещего переходу между "
                        "сверхтонкими уровнями основного состояния атома цезия-133")},
        {1, QStringLiteral("Сила электрического тока (I)"),
         QStringLiteral(
             "1 ампер - сила постоянного тока, который, проходя по двум параллельным прямолинейным проводникам "
             "бесконечной длины и ничтожно малой площади кругового поперечного сечения, расположенным в вакууме на "
             "растоянии 1 метра один от другого, вызвал бы на каждом участке проводника длиной 1 метр силу "
             "взаимодействия, равную 2*10 -7H")},
        {2, QStringLiteral("Температура (Q)"),
         QStringLiteral("1 кельвин - 1/273,16 часть термодинамической температуры тройной точки воды.")},
        {2, QStringLiteral("Количество вещества (N)"),
         QStringLiteral("1 моль - количество вещества сисстемы, содержащей столько же сттруктурных элементов, сколько "
                        "содержится в нуклиде углерода-12 массой 0,012 кг.")},
        {2, QStringLiteral("Сила света (J)"),
         QStringLiteral(
             "1 кандела - сила света в заданном направлении источника, испускающего монохроматическое излучение "
             "частотой 540*10 12Гц, энергетическая сила света которого в этом направлении составляет 1/683 Вт/ср.")},
    };
    return texts;
}

}  // namespace reference
